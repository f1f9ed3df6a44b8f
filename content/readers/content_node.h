// ContentNode: one value of a content file as read, whether from JSON text or from the packed
// form the browser build embeds; the checked reads (content_file.h) work on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct ContentNode {
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Number, Text, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;  // a whole number above INT64_MAX is held as INT64_MAX
  double number = 0;         // also set for an Integer
  std::string text;
  std::vector<ContentNode> items;  // an array's elements, an object's values
  std::vector<std::string> keys;   // an object's names beside its values, sorted

  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Number; }
  // The value of an object's member, or null when there is none.
  const ContentNode* Find(std::string_view key) const;
  // Adds an object's member in its sorted place; a name given twice keeps the later value.
  void Put(std::string key, ContentNode value);
};

}  // namespace content
