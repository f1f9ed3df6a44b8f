/*
 * Builds a JSON value from a run of calls, as text or as a tree. Begin and End calls must pair up,
 * and inside an object each value needs a Key before it. JsonText appends to one string and
 * remembers where each member starts and ends, so that closing an object can put its members in
 * name order. JsonTree keeps a stack of pointers to the open containers and hangs each new value
 * on the top one.
 */
#include "app/state/json_out.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

namespace app {

// The number cache is left alone, since a number's text depends only on its bits and stays right
// for the next value.
void JsonText::Clear() {
  text_.clear();
  open_.clear();
  members_.clear();
}

void JsonText::BeforeValue() {
  // Inside an object Key has already written the comma, and at the top level there is none.
  if (open_.empty() || open_.back().object) return;
  if (open_.back().count++ > 0) text_ += ',';
}

void JsonText::BeginObject() {
  BeforeValue();
  text_ += '{';
  open_.push_back({true, text_.size(), 0, members_.size()});
}

void JsonText::EndObject() {
  assert(!open_.empty() && open_.back().object);
  const Open object = open_.back();
  open_.pop_back();
  // The last member has no later Key to mark its end, so it is marked here, before the brace. In
  // an empty object members_.back() would belong to an enclosing object or not exist.
  if (object.count > 0) members_.back().end = text_.size();
  SortMembers(object);
  // Leaves the enclosing object's current member last again, where its next Key or EndObject
  // expects it.
  members_.resize(object.firstMember);
  text_ += '}';
}

void JsonText::BeginArray() {
  BeforeValue();
  text_ += '[';
  open_.push_back({false, text_.size(), 0, members_.size()});
}

void JsonText::EndArray() {
  assert(!open_.empty() && !open_.back().object);
  open_.pop_back();
  text_ += ']';
}

// The name is written unescaped, so it must hold no quote, backslash or control character.
void JsonText::Key(std::string_view name) {
  assert(!open_.empty() && open_.back().object);
  Open& object = open_.back();
  if (object.count++ > 0) {
    members_.back().end = text_.size();
    text_ += ',';
  }
  members_.push_back({text_.size(), 0, name.size()});
  text_ += '"';
  text_ += name;
  text_ += "\":";
}

std::string_view JsonText::NameOf(const WrittenMember& member) const {
  return std::string_view(text_).substr(member.start + 1, member.nameLength);
}

// nlohmann::json keeps an object's members in a map by name; the text is written in the order
// the members came, so it is put in that order here, a closed object at a time.
void JsonText::SortMembers(const Open& object) {
  // For {"b":1,"a":2 the spans are 1 to 6 and 7 to 12. Sorted and joined they give "a":2,"b":1,
  // the same 11 characters long, and replace the text from 1 on. As the length never changes,
  // offsets noted for enclosing objects stay right.
  const auto first = members_.begin() + static_cast<std::ptrdiff_t>(object.firstMember);
  const auto byName = [&](const WrittenMember& a, const WrittenMember& b) { return NameOf(a) < NameOf(b); };
  if (std::is_sorted(first, members_.end(), byName)) return;
  std::sort(first, members_.end(), byName);
  scratch_.clear();
  for (auto member = first; member != members_.end(); ++member) {
    if (member != first) scratch_ += ',';
    scratch_.append(text_, member->start, member->end - member->start);
  }
  assert(scratch_.size() == text_.size() - object.start);
  text_.replace(object.start, scratch_.size(), scratch_);
}

void JsonText::Integer(std::int64_t value) {
  BeforeValue();
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text_.append(digits.data(), written.ptr);
}

void JsonText::Double(double value) {
  BeforeValue();
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(value)) {
    text_ += "null";
    return;
  }
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Taken on the first number, so a short reply without one costs no cache.
  if (written_.empty()) written_.resize(kWrittenSlots);
  // Each value has one possible slot, and a newcomer overwrites what is there. The shifts bring
  // high bits down: 1.5 and 2.5 have only zeros in their low bits and would otherwise share slot
  // 0.
  Written& slot = written_[(bits ^ (bits >> 29) ^ (bits >> 47)) % kWrittenSlots];
  // The length test matters for 0.0, whose bits are all zero like those of an unused slot.
  // Comparing bits also keeps 0.0 apart from -0.0.
  if (slot.length == 0 || slot.bits != bits) {
    // The library's own shortest form, so the text is the one dump() prints.
    std::array<char, 64> digits{};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length > sizeof slot.text) {
      text_.append(digits.data(), length);
      return;
    }
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(length);
    std::memcpy(slot.text, digits.data(), length);
  }
  text_.append(slot.text, slot.length);
}

void JsonText::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonText::String(std::string_view value) {
  BeforeValue();
  // Escaped as dump() escapes them: the short forms, other control characters as \u00xx, and
  // everything else (UTF-8 included) as it is.
  static constexpr char kHex[] = "0123456789abcdef";
  text_ += '"';
  for (const char c : value) {
    switch (c) {
      case '"':
        text_ += "\\\"";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\b':
        text_ += "\\b";
        break;
      case '\f':
        text_ += "\\f";
        break;
      case '\n':
        text_ += "\\n";
        break;
      case '\r':
        text_ += "\\r";
        break;
      case '\t':
        text_ += "\\t";
        break;
      default:
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          text_ += "\\u00";
          text_ += kHex[static_cast<unsigned char>(c) >> 4];
          text_ += kHex[static_cast<unsigned char>(c) & 15];
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
}

void JsonText::Null() {
  BeforeValue();
  text_ += "null";
}

// Puts the value at the root, under the last key or at the end of the open array, and returns it
// in place. BeginObject and BeginArray keep that address; it holds because a parent gains no other
// element until the child is closed.
nlohmann::json& JsonTree::Place(nlohmann::json value) {
  if (open_.empty()) {
    root_ = std::move(value);
    return root_;
  }
  nlohmann::json& parent = *open_.back();
  if (parent.is_object()) return parent[key_] = std::move(value);
  parent.push_back(std::move(value));
  return parent.back();
}

void JsonTree::BeginObject() { open_.push_back(&Place(nlohmann::json::object())); }
void JsonTree::EndObject() { open_.pop_back(); }
void JsonTree::BeginArray() { open_.push_back(&Place(nlohmann::json::array())); }
void JsonTree::EndArray() { open_.pop_back(); }
void JsonTree::Key(std::string_view name) { key_.assign(name); }
void JsonTree::Integer(std::int64_t value) { Place(value); }
void JsonTree::Double(double value) { Place(value); }
void JsonTree::Bool(bool value) { Place(value); }
void JsonTree::String(std::string_view value) { Place(std::string(value)); }
void JsonTree::Null() { Place(nullptr); }

}  // namespace app
