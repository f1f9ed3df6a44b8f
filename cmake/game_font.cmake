# The game's font, compiled into the renderer: DejaVu Sans (fonts-dejavu-core) cut down to
# the characters the font atlas bakes (kBakedCharacters in render/font_atlas.h; a test checks
# the two agree), so neither the desktop nor the browser reads a font file at run time.
# Sets EMBEDDED_FONT, the generated source.
# GAME_FONT_SOURCE and PYFTSUBSET come from cmake/required_tools.cmake.
set(GAME_FONT_UNICODES "U+0020-007E,U+00D7")
set(GAME_FONT_SUBSET ${CMAKE_BINARY_DIR}/generated/game_font.ttf)
set(EMBEDDED_FONT ${CMAKE_BINARY_DIR}/generated/embedded_font.cpp)
add_custom_command(
  OUTPUT ${GAME_FONT_SUBSET}
  # The atlas reads only the outlines, their metrics and the character map: the layout, kerning,
  # maths and glyph-name tables are left out of the browser's download.
  COMMAND ${PYFTSUBSET} ${GAME_FONT_SOURCE} --unicodes=${GAME_FONT_UNICODES} --no-hinting
          --layout-features= --drop-tables+=GSUB,GDEF,GPOS,kern,post,MATH,OS/2
          --output-file=${GAME_FONT_SUBSET}
  DEPENDS ${GAME_FONT_SOURCE} ${CMAKE_SOURCE_DIR}/cmake/game_font.cmake
  COMMENT "Cutting the game font down to the characters it draws")
add_custom_command(
  OUTPUT ${EMBEDDED_FONT}
  COMMAND ${CMAKE_COMMAND} -DIN=${GAME_FONT_SUBSET} -DOUT=${EMBEDDED_FONT} -P ${CMAKE_SOURCE_DIR}/cmake/embed_font.cmake
  DEPENDS ${GAME_FONT_SUBSET} ${CMAKE_SOURCE_DIR}/cmake/embed_font.cmake
  COMMENT "Embedding the game font")
