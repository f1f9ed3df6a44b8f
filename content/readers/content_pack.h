// The packed form of a content file, which the browser build embeds in place of its JSON text
// so that it carries no JSON parser. content/readers/pack_content.mjs writes it at build time from the
// same files the native build reads and checks.
//
// "SDP1", then one value, then nothing. A value is a tag byte and what the tag says follows:
//   0 null, 1 false, 2 true
//   3 a whole number: zigzag varint
//   4 a decimal: zigzag varint mantissa m (|m| < 2^53), then a byte e of 1 … 22; m / 10^e
//   5 any other number: 8 bytes, an IEEE double, little-endian
//   6 a text: varint length, then its bytes
//   7 an array: varint count, then its values
//   8 an object: varint count, then each member: varint length, its name's bytes, its value;
//     names strictly in ascending byte order
// (a varint is 7 bits a byte, low bits first, the top bit set on every byte but the last).
#pragma once

#include <string>
#include <string_view>

#include "content/readers/content_node.h"

namespace content {

inline constexpr std::string_view kPackedMagic = "SDP1";

struct UnpackedContent {
  ContentNode root;
  std::string problem;  // empty when the bytes were whole
};

UnpackedContent UnpackContent(std::string_view bytes);

}  // namespace content
