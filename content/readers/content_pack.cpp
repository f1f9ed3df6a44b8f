/*
 * Turns packed bytes back into a tree of ContentNodes. UnpackContent checks the magic, then an
 * Unpacker walks the rest once from front to back, Value choosing a reader by tag and Array and
 * Object calling Value again for what they hold. The readers share one position and return false
 * on failure, which ends the walk. The caller gets either a full tree or a problem text with a
 * null root.
 */
#include "content/readers/content_pack.h"

#include <cstdint>
#include <cstring>

namespace content {
namespace {

// Bounds the recursion of Value, and so the stack used. The root is at depth 0, so a value 64
// levels below it is read and one at 65 is refused.
constexpr int kDeepest = 64;
constexpr std::int64_t kExactMantissa = std::int64_t{1} << 53;

// Reads values off the bytes; the first problem stops it and is kept.
class Unpacker {
public:
  explicit Unpacker(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }
  const std::string& problem() const { return problem_; }

  // Fills the node in place and may leave it half filled on failure. The node must come in newly
  // made, because tag 0 writes nothing and relies on the default Null kind.
  bool Value(ContentNode& node, int depth) {
    if (depth > kDeepest) return Fail("nested too deeply");
    std::uint8_t tag = 0;
    if (!Byte(tag)) return false;
    using Kind = ContentNode::Kind;
    switch (tag) {
      case 0:
        return true;
      case 1:
      case 2:
        node.kind = Kind::Boolean;
        node.boolean = tag == 2;
        return true;
      case 3:
        node.kind = Kind::Integer;
        if (!Signed(node.integer)) return false;
        node.number = static_cast<double>(node.integer);
        return true;
      case 4:
        return Decimal(node);
      case 5:
        return Double(node);
      case 6:
        node.kind = Kind::Text;
        return Text(node.text);
      case 7:
        return Array(node, depth);
      case 8:
        return Object(node, depth);
      default:
        return Fail("unknown value tag " + std::to_string(tag));
    }
  }

  // Keeps the first problem only, and returns false so that a reader can return the call itself.
  // The position counts from after the four-byte magic, so "byte 0" is the fifth byte of the
  // input.
  bool Fail(const std::string& problem) {
    if (problem_.empty()) problem_ = problem + " at byte " + std::to_string(at_);
    return false;
  }

private:
  bool Byte(std::uint8_t& byte) {
    if (at_ >= bytes_.size()) return Fail("cut short");
    byte = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }

  // Gathers seven bits a byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. The shift
  // reaches 63 on the tenth byte, and if that one still has its top bit set the number is refused.
  bool Varint(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t byte = 0;
      if (!Byte(byte)) return false;
      value |= std::uint64_t{byte & 0x7fu} << shift;
      if ((byte & 0x80u) == 0) return true;
    }
    return Fail("a number longer than 64 bits");
  }

  bool Signed(std::int64_t& value) {
    std::uint64_t zigzag = 0;
    if (!Varint(zigzag)) return false;
    // The low bit carries the sign, so 0, 1, 2, 3 become 0, -1, 1, -2. For 3, 3 >> 1 is 1, and 1 ^
    // -1 is -2.
    value = static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1u);
    return true;
  }

  // A count of things that each take at least a byte cannot exceed the bytes left.
  bool Count(std::size_t& count) {
    std::uint64_t value = 0;
    if (!Varint(value)) return false;
    // The position never passes the size, so the subtraction cannot wrap. Array and Object resize
    // by this count and Text advances by it, all without another check.
    if (value > bytes_.size() - at_) return Fail("a count of " + std::to_string(value) + " past the end");
    count = static_cast<std::size_t>(value);
    return true;
  }

  bool Decimal(ContentNode& node) {
    std::int64_t mantissa = 0;
    std::uint8_t places = 0;
    if (!Signed(mantissa) || !Byte(places)) return false;
    if (mantissa <= -kExactMantissa || mantissa >= kExactMantissa) return Fail("a decimal's digits out of range");
    // 10^22 is the largest power of ten that a double holds exactly. A mantissa of 125 with 2
    // places gives 125 / 100 = 1.25.
    if (places < 1 || places > 22) return Fail("a decimal's places out of range");
    // Both are exact doubles, so the one rounding is the quotient's, as a parser's would be.
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    node.kind = ContentNode::Kind::Number;
    node.number = static_cast<double>(mantissa) / scale;
    return true;
  }

  bool Double(ContentNode& node) {
    if (bytes_.size() - at_ < 8) return Fail("cut short");
    std::uint64_t bits = 0;
    // Goes from the last byte to the first, so the little-endian value comes out the same whatever
    // the byte order of the machine.
    for (int i = 7; i >= 0; --i)
      bits = (bits << 8) | static_cast<std::uint8_t>(bytes_[at_ + static_cast<std::size_t>(i)]);
    at_ += 8;
    node.kind = ContentNode::Kind::Number;
    std::memcpy(&node.number, &bits, sizeof bits);
    return true;
  }

  bool Text(std::string& text) {
    std::size_t length = 0;
    if (!Count(length)) return false;
    text.assign(bytes_.substr(at_, length));
    at_ += length;
    return true;
  }

  bool Array(ContentNode& node, int depth) {
    node.kind = ContentNode::Kind::Array;
    std::size_t count = 0;
    if (!Count(count)) return false;
    node.items.resize(count);
    for (ContentNode& item : node.items)
      if (!Value(item, depth + 1)) return false;
    return true;
  }

  bool Object(ContentNode& node, int depth) {
    node.kind = ContentNode::Kind::Object;
    std::size_t count = 0;
    if (!Count(count)) return false;
    node.keys.resize(count);
    node.items.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (!Text(node.keys[i])) return false;
      // Strict order also rules out a name given twice, and ContentNode::Find needs the names
      // sorted for its binary search.
      if (i > 0 && !(node.keys[i - 1] < node.keys[i])) return Fail("names out of order");
      if (!Value(node.items[i], depth + 1)) return false;
    }
    return true;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::string problem_;
};

}  // namespace

UnpackedContent UnpackContent(std::string_view bytes) {
  UnpackedContent out;
  // substr shortens its result when the input has fewer than four bytes, so short or empty input
  // simply compares unequal.
  if (bytes.substr(0, kPackedMagic.size()) != kPackedMagic) {
    out.problem = "not packed content";
    return out;
  }
  Unpacker unpacker(bytes.substr(kPackedMagic.size()));
  // Leftover bytes are looked for only after a whole value, so they do not hide an earlier
  // problem.
  if (unpacker.Value(out.root, 0) && !unpacker.AtEnd()) unpacker.Fail("bytes after the value");
  out.problem = unpacker.problem();
  // Drops the partly filled tree, so that a caller never sees half a file.
  if (!out.problem.empty()) out.root = ContentNode();
  return out;
}

}  // namespace content
