# Writes OUT: a C++ source holding the bytes of the font file IN as render::FUNCTION().
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp "// Generated from a game font; do not edit.\n#include \"render/embedded_font.h\"\n\nnamespace render {\nnamespace {\n\nconst unsigned char kFont[] = {\n${bytes}};\n\n}  // namespace\n\nstd::span<const unsigned char> ${FUNCTION}() { return kFont; }\n\n}  // namespace render\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
