# Installing: the game folder as the game expects it (executable, sound/ and help/ side by side), a
# launcher, the desktop entry, the icons and the AppStream metadata. debian/ builds the Debian package
# from the same rules, with the game folder under lib/games/ and the launcher in games/.
#
# The game reads settings.ini beside its executable, so the folder is kept whole rather than spread over
# the usual bin/ and share/ places: under a user's own prefix the settings are written there; under /usr,
# where players cannot write, the file there (if any) holds the defaults and each player's settings go
# to ~/.config/vornidel/settings.ini.

set(VORNIDEL_APP_ID io.github.vornidel.Vornidel)
set(VORNIDEL_GAME_DIR lib/vornidel CACHE STRING "Folder, under the prefix, that holds the game with its files")
set(VORNIDEL_LAUNCHER_DIR bin CACHE STRING "Folder, under the prefix, that holds the launcher")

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

# The metadata's releases are the entries of debian/changelog, newest first, each with the date of its
# sign-off line.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_lines REGEX "^(vornidel \\(| -- )")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(VORNIDEL_RELEASES)
unset(release_version)
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^vornidel \\(([^)]+)\\)")
        if(DEFINED release_version)
            message(FATAL_ERROR "debian/changelog: ${release_version} has no sign-off line")
        endif()
        set(release_version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
        if(NOT DEFINED release_version OR month EQUAL -1)
            message(FATAL_ERROR "debian/changelog: a sign-off line out of place: ${line}")
        endif()
        math(EXPR month "${month} + 1")
        foreach(part day month)
            string(LENGTH ${${part}} length)
            if(length EQUAL 1)
                set(${part} 0${${part}})
            endif()
        endforeach()
        string(APPEND VORNIDEL_RELEASES "    <release version=\"${release_version}\" date=\"${year}-${month}-${day}\"/>\n")
        unset(release_version)
    elseif(line MATCHES "^ -- ")
        message(FATAL_ERROR "debian/changelog: a sign-off line without a date: ${line}")
    endif()
endforeach()
if(DEFINED release_version OR NOT VORNIDEL_RELEASES)
    message(FATAL_ERROR "debian/changelog: every entry needs its sign-off line")
endif()
string(STRIP "${VORNIDEL_RELEASES}" VORNIDEL_RELEASES)
configure_file(${PROJECT_SOURCE_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml @ONLY)

# The launcher is a relative link, so the installed tree can be moved or unpacked anywhere; the game
# follows it back to its own folder through /proc/self/exe.
file(RELATIVE_PATH launcher_target /${VORNIDEL_LAUNCHER_DIR} /${VORNIDEL_GAME_DIR}/vornidel)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${launcher_target} ${CMAKE_BINARY_DIR}/launcher/vornidel SYMBOLIC)

install(TARGETS vornidel RUNTIME DESTINATION ${VORNIDEL_GAME_DIR})
# The sound output, loaded by the game from its own folder with the first sound, and the pads, loaded when
# a pad may be there.
install(TARGETS vornidel_sdl_output vornidel_sdl_pad LIBRARY DESTINATION ${VORNIDEL_GAME_DIR}/lib)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sound/ DESTINATION ${VORNIDEL_GAME_DIR}/sound FILES_MATCHING PATTERN "*.wav"
        PATTERN CMakeFiles EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/help/ DESTINATION ${VORNIDEL_GAME_DIR}/help PATTERN CMakeFiles EXCLUDE
        PATTERN "*.cmake" EXCLUDE)
# The translations, beside the executable where the game looks for them (the help pages in each
# language come with help/ above).
install(DIRECTORY ${CMAKE_BINARY_DIR}/translations/ DESTINATION ${VORNIDEL_GAME_DIR}/translations
        FILES_MATCHING PATTERN "*.qm")
install(FILES ${CMAKE_BINARY_DIR}/launcher/vornidel DESTINATION ${VORNIDEL_LAUNCHER_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${VORNIDEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VORNIDEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${icon_folder} DESTINATION share/icons)
