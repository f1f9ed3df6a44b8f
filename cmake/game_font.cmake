# The game's fonts, compiled into the renderer, each cut down to the characters the font atlas
# bakes (kBakedCharacters in render/font_atlas.h; a test checks they agree), so neither the
# desktop nor the browser reads a font file at run time:
#   body     DejaVu Sans (fonts-dejavu-core): labels and running text, clear at small sizes
#   display  Comfortaa Bold (fonts-comfortaa): titles and numbers, the game's rounded face
# Each entry is NAME:SOURCE_VARIABLE:FUNCTION, the function render/embedded_font.h declares.
# Sets EMBEDDED_FONT, the generated sources.
# GAME_FONT_SOURCE, DISPLAY_FONT_SOURCE and PYFTSUBSET come from cmake/required_tools.cmake.
set(GAME_FONT_UNICODES "U+0020-007E,U+00D7")
set(GAME_FONTS
  "game_font:GAME_FONT_SOURCE:EmbeddedFont"
  "display_font:DISPLAY_FONT_SOURCE:EmbeddedDisplayFont")
set(EMBEDDED_FONT "")
foreach(entry IN LISTS GAME_FONTS)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 source_variable)
  list(GET parts 2 function)
  set(source ${${source_variable}})
  set(subset ${CMAKE_BINARY_DIR}/generated/${name}.ttf)
  set(embedded ${CMAKE_BINARY_DIR}/generated/embedded_${name}.cpp)
  add_custom_command(
    OUTPUT ${subset}
    # The atlas reads only the outlines, their metrics and the character map: the layout, kerning,
    # maths and glyph-name tables are left out of the browser's download.
    COMMAND ${PYFTSUBSET} ${source} --unicodes=${GAME_FONT_UNICODES} --no-hinting
            --layout-features= --drop-tables+=GSUB,GDEF,GPOS,kern,post,MATH,OS/2
            --output-file=${subset}
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/game_font.cmake
    COMMENT "Cutting the font ${name} down to the characters the game draws")
  add_custom_command(
    OUTPUT ${embedded}
    COMMAND ${CMAKE_COMMAND} -DIN=${subset} -DOUT=${embedded} -DFUNCTION=${function}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_font.cmake
    DEPENDS ${subset} ${CMAKE_SOURCE_DIR}/cmake/embed_font.cmake
    COMMENT "Embedding the font ${name}")
  list(APPEND EMBEDDED_FONT ${embedded})
endforeach()
