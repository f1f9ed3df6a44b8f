/*
 * Reads one JSON text into a tree of ContentNode by recursive descent. Document reads a single
 * value and then insists on the end of the text. Value picks a method by the first character, and
 * Array and Object call Value again one level deeper. They all share the position at_, which only
 * moves forward, so nothing is read twice. Broken text makes the methods return false up to
 * ReadPageJson, which drops the half-built tree.
 */
#include "app/web/page_json.h"

#include <cstdint>
#include <limits>
#include <string>

#include "app/script/decimal.h"

namespace app {
namespace {

using content::ContentNode;
using Kind = ContentNode::Kind;

// The outermost value has depth 0, so 65 nested arrays pass if the innermost is empty, and
// anything inside that one fails. The limit keeps the recursion from using up the stack.
constexpr int kDeepest = 64;

// Holds a view, not a copy, so the text must outlive the reader. One reader serves one document,
// as at_ is never set back.
class Reader {
public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Document(ContentNode& node) {
    if (!Value(node, 0)) return false;
    Space();
    // Spaces may follow the value but nothing else: "1 2" is refused.
    return at_ == text_.size();
  }

private:
  bool Value(ContentNode& node, int depth) {
    if (depth > kDeepest) return false;
    Space();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '[') return Array(node, depth);
    if (c == '{') return Object(node, depth);
    if (c == '"') {
      node.kind = Kind::Text;
      return Text(node.text);
    }
    // Only the prefix is compared, so "truex" passes here; the x then fails where a comma, a
    // closing bracket or the end is due.
    if (Word("true") || Word("false")) {
      node.kind = Kind::Boolean;
      node.boolean = c == 't';
      return true;
    }
    // A null leaves the node just as it was constructed.
    if (Word("null")) return true;
    return Number(node);
  }

  void Space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  // Moves at_ only on a match. substr shortens its result near the end of the text, so a cut-off
  // word simply doesn't match.
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // The spaces before c stay skipped even when c isn't there.
  bool Take(char c) {
    Space();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool Array(ContentNode& node, int depth) {
    ++at_;
    node.kind = Kind::Array;
    if (Take(']')) return true;
    do {
      // The item is read in place. Deeper values grow their own lists, not this one, so the
      // reference to back() stays good meanwhile.
      node.items.emplace_back();
      if (!Value(node.items.back(), depth + 1)) return false;
    } while (Take(','));
    // A comma always calls for another value, so "[1,]" fails in Value before reaching this line.
    return Take(']');
  }

  bool Object(ContentNode& node, int depth) {
    ++at_;
    node.kind = Kind::Object;
    if (Take('}')) return true;
    do {
      std::string key;
      ContentNode value;
      Space();
      // The order matters: Text must start on the quote, and key, colon and value each move at_
      // for the next.
      if (at_ >= text_.size() || text_[at_] != '"' || !Text(key) || !Take(':') || !Value(value, depth + 1))
        return false;
      node.Put(std::move(key), std::move(value));
    } while (Take(','));
    return Take('}');
  }

  bool Hex(std::uint32_t& unit) {
    // at_ never passes the end, so this unsigned subtraction can't wrap.
    if (text_.size() - at_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  // Takes one to four bytes by size: 0xe9 becomes c3 a9. Text joins surrogate pairs first and
  // refuses lone halves, so code is at most 0x10ffff.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xc0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xe0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    }
  }

  // At the opening quote.
  bool Text(std::string& out) {
    ++at_;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Control characters must come escaped. Without the cast, a signed char would make the bytes
      // of non-ASCII text negative and refuse them too.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      const char escaped = text_[at_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          out += escaped;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t code = 0;
          if (!Hex(code)) return false;
          if (code >= 0xdc00 && code <= 0xdfff) return false;
          if (code >= 0xd800 && code <= 0xdbff) {
            std::uint32_t low = 0;
            // The second half must follow at once as its own escape. For d83d de00, 0x3d << 10 is
            // 0xf400, and adding 0x200 and 0x10000 gives 0x1f600.
            if (!Word("\\u") || !Hex(low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  bool Digit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }

  bool Number(ContentNode& node) {
    const bool negative = Word("-");
    if (!Digit()) return false;
    // Refuses a leading zero as in "01", while "0" and "0.5" pass.
    if (text_[at_] == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9') return false;
    // Up to 19 significant digits exactly; later ones only move the decimal point.
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    // For 0.0012 this leaves digits 12 and exponent -4: leading zeros shift the exponent but don't
    // count as significant. Nineteen digits always fit in 64 bits; later ones are cut off, not
    // rounded.
    const auto addDigit = [&](int digit, bool fraction) {
      if (significant < 19) {
        digits = digits * 10 + static_cast<std::uint64_t>(digit);
        if (digits != 0) ++significant;
        if (fraction) --exponent;
      } else if (!fraction) {
        ++exponent;
      }
    };
    // The whole number as well, to the top of 64 bits, for the integers.
    std::uint64_t whole = 0;
    bool wholeFits = true;
    while (Digit()) {
      const int digit = text_[at_++] - '0';
      addDigit(digit, false);
      constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
      // Tested before multiplying, so whole never wraps. wholeFits stays false from then on, and
      // whole is no longer used.
      if (whole > (kTop - static_cast<std::uint64_t>(digit)) / 10)
        wholeFits = false;
      else
        whole = whole * 10 + static_cast<std::uint64_t>(digit);
    }
    bool integral = true;
    if (Word(".")) {
      // A point or an exponent makes the node a Number even when the value is whole, as in 1.0.
      integral = false;
      if (!Digit()) return false;
      while (Digit()) addDigit(text_[at_++] - '0', true);
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      integral = false;
      ++at_;
      const bool down = Word("-");
      if (!down) Word("+");
      if (!Digit()) return false;
      int written = 0;
      while (Digit()) {
        const int digit = text_[at_++] - '0';
        // Stops growing at six digits, so a very long exponent can't overflow the int, yet every
        // digit is still consumed.
        if (written < 100000) written = written * 10 + digit;
      }
      exponent += down ? -written : written;
    }
    constexpr auto kHighest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (integral && wholeFits && (!negative || whole <= kHighest + 1)) {
      node.kind = Kind::Integer;
      // The lowest value is given directly because its magnitude doesn't fit in int64. Positive
      // values above the int64 maximum are held at that maximum here, while number keeps their
      // approximate size.
      node.integer = negative ? (whole == kHighest + 1 ? std::numeric_limits<std::int64_t>::min()
                                                       : -static_cast<std::int64_t>(whole))
                              : static_cast<std::int64_t>(whole > kHighest ? kHighest : whole);
      node.number = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
      return true;
    }
    node.kind = Kind::Number;
    node.number = ScaledDecimal(digits, exponent) * (negative ? -1 : 1);
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Strings are copied into the nodes, so the result doesn't depend on text after the call.
std::optional<ContentNode> ReadPageJson(std::string_view text) {
  ContentNode node;
  if (!Reader(text).Document(node)) return std::nullopt;
  return node;
}

}  // namespace app
