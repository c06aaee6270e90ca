# Builds the browser's edition as its presets do: `cmake --preset web` the first time, then
# `cmake --build --preset web`, which configures again by itself when a CMakeLists.txt changed.
# Run with `cmake -P` from the source folder.
if(NOT EXISTS build/web/build.ninja)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset web RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Configuring the web preset failed (is Debian's emscripten installed?)")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "Building the web preset failed")
endif()
