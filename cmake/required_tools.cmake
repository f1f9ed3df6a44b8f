# The programs and files that the build and its tests take from the system, each with the
# Debian package that provides it (scripts/deps.sh installs them all). Configuring stops before
# any build step starts and names everything that is missing at once.
# Sets GAME_FONT_SOURCE, DISPLAY_FONT_SOURCE and PYFTSUBSET for cmake/game_font.cmake, and NODE, ZOPFLI, BROTLI and
# TERSER_BUNDLE for the browser build.

function(sweepday_require_tools)
  set(missing "")
  foreach(entry IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 kind)
    list(GET parts 1 variable)
    list(GET parts 2 name)
    list(GET parts 3 package)
    if(kind STREQUAL "program")
      find_program(${variable} ${name} NO_CMAKE_FIND_ROOT_PATH)
    else()
      get_filename_component(folder ${name} DIRECTORY)
      get_filename_component(file ${name} NAME)
      find_file(${variable} ${file} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    endif()
    if(NOT ${variable})
      string(APPEND missing "\n  ${name}: install the Debian package ${package}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Missing from this system:${missing}\n"
                        "scripts/deps.sh lists every package; ./test.sh and ./run.sh install them when run as root.")
  endif()
endfunction()

set(SWEEPDAY_TOOLS
  "file:GAME_FONT_SOURCE:/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:fonts-dejavu-core"
  "file:DISPLAY_FONT_SOURCE:/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf:fonts-comfortaa"
  "program:PYFTSUBSET:pyftsubset:fonttools")
if(EMSCRIPTEN)
  list(APPEND SWEEPDAY_TOOLS
    "program:NODE:node:nodejs"
    "program:NPM:npm:npm (or Node.js from nodesource, which brings it)"
    "program:CHROMIUM:chromium:chromium"
    "program:ZOPFLI:zopfli:zopfli"
    "program:BROTLI:brotli:brotli"
    "file:TERSER_BUNDLE:/usr/share/nodejs/terser/dist/bundle.min.cjs:node-terser")
else()
  list(APPEND SWEEPDAY_TOOLS "program:XVFB:Xvfb:xvfb")
endif()
sweepday_require_tools(${SWEEPDAY_TOOLS})
