# The game's sources and its content data, compiled into the game so it needs no files
# beside it; shared by the desktop and the web build. Sets GAME_SOURCES and EMBEDDED_CONTENT.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  flow/*.cpp cleaning/*.cpp disposal/*.cpp progression/*.cpp ads/*.cpp
  presentation/*.cpp helpers/*.cpp content/*.cpp saved/*.cpp)
file(GLOB_RECURSE CONTENT_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/data/*.json)
set(EMBEDDED_CONTENT ${CMAKE_BINARY_DIR}/generated/embedded_content.cpp)
add_custom_command(
  OUTPUT ${EMBEDDED_CONTENT}
  COMMAND ${CMAKE_COMMAND} -DOUT=${EMBEDDED_CONTENT} -DROOT=${CMAKE_SOURCE_DIR}/content/data
          -P ${CMAKE_SOURCE_DIR}/content/readers/embed_content.cmake
  DEPENDS ${CONTENT_DATA} ${CMAKE_SOURCE_DIR}/content/readers/embed_content.cmake
  COMMENT "Embedding content data")
