# Installing: the game folder as the game expects it (executable, sound/ and help/ side by side), a
# launcher on bin/, the desktop entry, the icons and the AppStream metadata; and a Debian package.
#
# The game reads settings.ini beside its executable, so the folder is kept whole rather than spread over
# the usual bin/ and share/ places: under a user's own prefix the settings are written there; under /usr,
# where players cannot write, the file there (if any) holds the defaults and each player's settings go
# to ~/.config/vornidel/settings.ini.

set(VORNIDEL_APP_ID io.github.vornidel.Vornidel)
set(VORNIDEL_GAME_DIR lib/vornidel CACHE STRING "Folder, under the prefix, that holds the game with its files")

# The icons, drawn at build time from the same design as the window's icon.
set(icon_folder ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size 16 32 48 256)
    list(APPEND icon_files ${icon_folder}/${size}x${size}/apps/${VORNIDEL_APP_ID}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_files}
    COMMAND make_icons ${icon_folder} ${VORNIDEL_APP_ID}
    DEPENDS make_icons
    COMMENT "Drawing the desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})
# The release preset builds only the game folder; the icons come along so that it can be installed.
add_dependencies(game_folder desktop_icons)

configure_file(${PROJECT_SOURCE_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml @ONLY)

# The launcher is a relative link, so the installed tree can be moved or unpacked anywhere; the game
# follows it back to its own folder through /proc/self/exe.
file(RELATIVE_PATH launcher_target /bin /${VORNIDEL_GAME_DIR}/vornidel)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/launcher/vornidel SYMBOLIC)

install(TARGETS vornidel RUNTIME DESTINATION ${VORNIDEL_GAME_DIR})
# The sound output, loaded by the game from its own folder with the first sound.
install(TARGETS vornidel_sdl_output LIBRARY DESTINATION ${VORNIDEL_GAME_DIR}/lib)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sound/ DESTINATION ${VORNIDEL_GAME_DIR}/sound FILES_MATCHING PATTERN "*.wav"
        PATTERN CMakeFiles EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/help/ DESTINATION ${VORNIDEL_GAME_DIR}/help PATTERN CMakeFiles EXCLUDE
        PATTERN "*.cmake" EXCLUDE)
# The translations, beside the executable where the game looks for them (the help pages in each
# language come with help/ above).
install(DIRECTORY ${CMAKE_BINARY_DIR}/translations/ DESTINATION ${VORNIDEL_GAME_DIR}/translations
        FILES_MATCHING PATTERN "*.qm")
install(FILES ${CMAKE_BINARY_DIR}/launcher/vornidel DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${VORNIDEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${icon_folder} DESTINATION share/icons)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornidel)
set(CPACK_PACKAGE_VENDOR "The Vornidel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small arcade game on a wrap-around board")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A marker walks a 16 x 16 board that wraps around at its edges and eats targets\n"
    "dealt one in every row and column; every eaten target becomes a deadly cell.\n"
    "Each player's options and best score are kept in\n"
    "~/.config/vornidel/settings.ini.")
set(CPACK_PACKAGE_CONTACT "The Vornidel developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# "Arial" in the status strip resolves to Liberation Sans; xdg-open shows the help page.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
