# Each library sees only the folders its layer may use: it gets an include root of its own, a
# directory of links to those folders, so that an include across a layer fails to compile
# (tests/conventions/layering_test.cpp says which includes are allowed, and why).
#   sweepday_include_root(TARGET SCOPE NAME FOLDER...)
function(sweepday_include_root target scope name)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

set(SWEEPDAY_GAME_FOLDERS saved flow cleaning disposal progression ads presentation helpers content)
