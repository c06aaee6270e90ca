# The languages the game speaks besides English, each with translations/vornidel_<language>.ts and
# help/<language>/index.html; the desktop and the browser both build from this list.
set(VORNIDEL_LANGUAGES de fr es it pt_BR pl ru uk ja zh_CN ar ko nl tr cs sv)
