# The browser build (Emscripten, preset "web"): the same engine, game and renderer as the
# desktop, with WebGL2, html5 input, Web Audio and IndexedDB in place of SDL and SQLite, plus
# the engine and game unit tests built for wasm32 and run under Node.
#
# Debian's header-only libraries live in /usr/include, which cannot go on the include path
# whole (its C library headers would shadow Emscripten's), so each one gets a link in a
# folder of its own; the stb implementations, which Debian ships only as a host library,
# are compiled here from its headers.

set(WEB_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
foreach(dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the packages in scripts/deps.sh")
  endif()
  file(MAKE_DIRECTORY ${WEB_HOST_INCLUDE})
  file(CREATE_LINK /usr/include/${dir} ${WEB_HOST_INCLUDE}/${dir} SYMBOLIC)
endforeach()

set(STB_IMPLEMENTATION ${CMAKE_BINARY_DIR}/generated/stb_implementation.c)
file(CONFIGURE OUTPUT ${STB_IMPLEMENTATION} CONTENT
  "#define STB_TRUETYPE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n#include <stb/stb_image_write.h>\n")

# Headers the toolchain's standard library lacks, written into the build folder.
include(CheckIncludeFileCXX)
set(CMAKE_REQUIRED_FLAGS -std=c++20)
set(WEB_SHIMS ${CMAKE_BINARY_DIR}/shims)
foreach(header coroutine source_location)
  check_include_file_cxx(${header} HAVE_STD_${header})
  if(NOT HAVE_STD_${header})
    configure_file(cmake/shims/${header}.in ${WEB_SHIMS}/${header} COPYONLY)
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
include_directories(SYSTEM ${WEB_SHIMS})

# Every byte is downloaded on a phone: optimise for size hardest, across the whole program
# (-flto) and with wasm-opt run until it stops shrinking the module.
add_compile_options(-Oz -flto)
add_link_options(-sALLOW_MEMORY_GROWTH=1 -Oz -flto -sBINARYEN_EXTRA_PASSES=--converge)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "engine/sqlite_prefs\\.cpp$")
include(cmake/game_sources.cmake)
# The game's content packed at build time (content/readers/content_pack.h), so the browser's game
# carries no JSON parser; the unit tests read the same files as JSON text, as the desktop does.
set(PACKED_CONTENT ${CMAKE_BINARY_DIR}/generated/packed_content.cpp)
add_custom_command(
  OUTPUT ${PACKED_CONTENT}
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/content/readers/pack_content.mjs ${CMAKE_SOURCE_DIR}/content/data ${PACKED_CONTENT}
  DEPENDS ${CONTENT_DATA} ${CMAKE_SOURCE_DIR}/content/readers/pack_content.mjs
  COMMENT "Packing content data")
file(GLOB APP_CORE_SOURCES CONFIGURE_DEPENDS app/session/*.cpp app/state/*.cpp app/script/*.cpp app/autoplay/*.cpp)
list(FILTER APP_CORE_SOURCES EXCLUDE REGEX "app/session/(device_store|headless|window_module)\\.cpp$")
file(GLOB RENDER_SOURCES CONFIGURE_DEPENDS render/*.cpp)
include(cmake/game_font.cmake)
file(GLOB FRONTEND_SOURCES CONFIGURE_DEPENDS app/frontend/*.cpp)
set_source_files_properties(${STB_IMPLEMENTATION} PROPERTIES COMPILE_OPTIONS "-w")

# The engine, game, renderer and browser side as libraries, built twice. The tests check that
# broken content is reported through exceptions, so their build has them (native wasm
# exceptions, suffix "_checked"). The game's build has none: its content is the embedded
# content those tests load, packed (`content` names the generated source of each), and
# exception support costs the download about 25 KB.
function(add_web_libraries suffix content)
  add_library(sweepday_engine${suffix} STATIC ${ENGINE_SOURCES})
  sweepday_include_root(sweepday_engine${suffix} PRIVATE engine engine platform)
  sweepday_include_root(sweepday_engine${suffix} INTERFACE platform platform)
  target_include_directories(sweepday_engine${suffix} SYSTEM PUBLIC ${WEB_HOST_INCLUDE})
  target_compile_definitions(sweepday_engine${suffix} PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
  target_compile_options(sweepday_engine${suffix} PUBLIC ${ARGN})
  target_link_options(sweepday_engine${suffix} PUBLIC ${ARGN})

  add_library(sweepday_game${suffix} STATIC ${GAME_SOURCES} ${content})
  if("${content}" STREQUAL "${PACKED_CONTENT}")
    target_compile_definitions(sweepday_game${suffix} PRIVATE SWEEPDAY_PACKED_CONTENT)
  endif()
  target_link_libraries(sweepday_game${suffix} PUBLIC sweepday_engine${suffix})
  sweepday_include_root(sweepday_game${suffix} PRIVATE game platform ${SWEEPDAY_GAME_FOLDERS})

  add_library(sweepday_app_core${suffix} STATIC ${APP_CORE_SOURCES})
  target_link_libraries(sweepday_app_core${suffix} PUBLIC sweepday_game${suffix})
  target_include_directories(sweepday_app_core${suffix} PUBLIC ${CMAKE_SOURCE_DIR})

  add_library(sweepday_render${suffix} STATIC ${RENDER_SOURCES} ${EMBEDDED_FONT} ${STB_IMPLEMENTATION})
  target_link_libraries(sweepday_render${suffix} PUBLIC sweepday_engine${suffix})
  sweepday_include_root(sweepday_render${suffix} PRIVATE render engine platform render)

  add_library(sweepday_frontend${suffix} STATIC ${FRONTEND_SOURCES})
  target_link_libraries(sweepday_frontend${suffix} PUBLIC sweepday_app_core${suffix} sweepday_render${suffix})

  # The browser's side of the game: input, sound and the save.
  add_library(sweepday_web${suffix} STATIC app/web/web_input.cpp app/web/web_audio_output.cpp
                                           app/web/web_store.cpp app/web/web_store_page.cpp app/web/page_json.cpp)
  target_link_libraries(sweepday_web${suffix} PUBLIC sweepday_frontend${suffix})
endfunction()
# The game's build has no RTTI either (type names and casts, 7.8 KB of the download):
# components are found by their own type chain (platform/scene.h).
add_web_libraries("" ${PACKED_CONTENT} -fno-rtti)
add_web_libraries(_checked ${EMBEDDED_CONTENT} -fwasm-exceptions)

# The program itself.
add_executable(sweepday app/web/web_game.cpp)
target_link_libraries(sweepday PRIVATE sweepday_web)
set_target_properties(sweepday PROPERTIES SUFFIX ".js")
target_link_options(sweepday PRIVATE -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sINITIAL_MEMORY=33554432 -sFILESYSTEM=0 -sMALLOC=emmalloc
  # The game asks for no WebGL extension, fullscreen or pointer lock, and every WebGL2
  # browser has TextDecoder: the glue code for those goes.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0 -sTEXTDECODER=2
  # Nor does it read errno from the glue, or GL errors other than WebGL's own.
  -sSUPPORT_ERRNO=0 -sGL_TRACK_ERRORS=0
  # The page hands the loader only these (app/web/page/index.html); the rest of its reading goes.
  -sINCOMING_MODULE_JS_API=[instantiateWasm,print,printErr,onRuntimeInitialized]
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_sweepday_start,_sweepday_state,_sweepday_command,_sweepday_ui_point,_sweepday_ui_rects,_sweepday_frame_costs,_sweepday_saving,_sweepday_save_settled,_sweepday_save_retry
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # The page's side of the save, which the program calls.
  --pre-js ${CMAKE_SOURCE_DIR}/app/web/web_store_page.js)
# The site the browser loads: the page, its manifest, icon and service worker, the program,
# each beside its gzip and brotli forms; its download size is checked here, and the build
# fails above the limit. zopfli writes gzip files a twentieth smaller than gzip -9, which every
# browser reads; ZOPFLI, BROTLI, NODE and TERSER_BUNDLE come from cmake/required_tools.cmake.
set(WEB_SITE_INPUTS app/web/page/index.html app/web/page/manifest.webmanifest app/web/page/icon.svg
                   app/web/page/sw.js.in cmake/web_site.cmake cmake/minify_loader.cjs)
# The site is assembled after each link, so a changed page file makes the program link again.
list(TRANSFORM WEB_SITE_INPUTS PREPEND ${CMAKE_SOURCE_DIR}/)
set_target_properties(sweepday PROPERTIES LINK_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/web_store_page.js;${WEB_SITE_INPUTS}")
add_custom_command(TARGET sweepday POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/app/web/page -DPROGRAM=$<TARGET_FILE_DIR:sweepday>
          -DSITE=${CMAKE_BINARY_DIR}/site -DLIMIT_BYTES=409600 -DTARGET_BYTES=204800
          -DZOPFLI=${ZOPFLI} -DBROTLI=${BROTLI} -DNODE=${NODE} -DTERSER_BUNDLE=${TERSER_BUNDLE}
          -DMINIFY_LOADER=${CMAKE_SOURCE_DIR}/cmake/minify_loader.cjs
          -P ${CMAKE_SOURCE_DIR}/cmake/web_site.cmake
  COMMENT "Assembling the web site in ${CMAKE_BINARY_DIR}/site")

# GoogleTest from Debian's sources.
set(GTEST_ROOT_DIR /usr/src/googletest/googletest)
add_library(web_gtest STATIC ${GTEST_ROOT_DIR}/src/gtest-all.cc ${GTEST_ROOT_DIR}/src/gtest_main.cc)
target_include_directories(web_gtest SYSTEM PUBLIC ${GTEST_ROOT_DIR}/include PRIVATE ${GTEST_ROOT_DIR})
target_compile_options(web_gtest PUBLIC -fwasm-exceptions)

enable_testing()
# The suites that need a process, SDL or SQLite (the store, the session on a device's save) stay native.
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "tests/(e2e|desktop|crash|fuzz)/|tests/engine/sqlite_prefs_test\\.cpp$|tests/app/game_session_test\\.cpp$")
add_executable(sweepday_tests ${TEST_SOURCES})
target_link_libraries(sweepday_tests PRIVATE sweepday_web_checked web_gtest)
# As in the native build: GoogleTest's name generators shadow info.
target_compile_options(sweepday_tests PRIVATE -Wno-shadow)
target_compile_definitions(sweepday_tests PRIVATE SWEEPDAY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# Node with the real file system (the data-directory tests use it); Node's own fetch would
# try to load the wasm by URL, which this Emscripten does not expect.
target_link_options(sweepday_tests PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
include(cmake/test_registration.cmake)
add_test(NAME wasm_unit_tests COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:sweepday_tests>)
set_tests_properties(wasm_unit_tests PROPERTIES TIMEOUT ${SWEEPDAY_TEST_HANG_LIMIT})
# The site in headless Chromium (tests/browser; `npm ci` there installs the pinned driver).
add_test(NAME browser_tests COMMAND ${NODE} --test --test-concurrency=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/browser)
set_tests_properties(browser_tests PROPERTIES ENVIRONMENT SWEEPDAY_SITE=${CMAKE_BINARY_DIR}/site
                                              TIMEOUT ${SWEEPDAY_TEST_HANG_LIMIT})
