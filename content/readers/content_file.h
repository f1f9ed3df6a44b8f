// ContentFile: one content data file, read with checks. Every error names the file and
// the field ("maps/map3.json: bushGroups[2].count: expected a number"), and is raised
// as a ContentError when the content is registered at start-up.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/readers/content_node.h"
#include "platform/color.h"
#include "platform/math.h"

namespace content {

class ContentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A value of a content file and where it sits, for error messages.
class Field {
public:
  Field(const ContentNode& value, std::string file, std::string path)
      : value_(value), file_(std::move(file)), path_(std::move(path)) {}

  Field operator[](const std::string& key) const;
  Field operator[](std::size_t index) const;
  bool Has(const std::string& key) const { return value_.Find(key) != nullptr; }
  std::size_t Size() const;  // of an array

  // Numbers are refused when they do not fit the type they are read into.
  float Number() const;
  float Number(const std::string& key, float fallback) const { return Has(key) ? (*this)[key].Number() : fallback; }
  int Integer() const;
  bool Boolean() const;
  std::string String() const;
  platform::Vec3 Vec3() const;
  // Colour components lie in 0 … 1.
  platform::Color Color() const;

  // Checked ranges: lo … hi inclusive, or above 0 and at most hi for sizes and radii.
  float NumberIn(float lo, float hi) const;
  float PositiveUpTo(float hi) const;
  int IntegerIn(int lo, int hi) const;
  platform::Vec3 Vec3In(float lo, float hi) const;
  platform::Vec3 SizeUpTo(float hi) const;

  [[noreturn]] void Fail(const std::string& problem) const;

private:
  const ContentNode& value_;
  std::string file_;
  std::string path_;
};

class ContentFile {
public:
  using Files = std::map<std::string, std::string_view>;
  // Reads a file of the set (the embedded files by default); a missing or malformed file is a
  // ContentError. The browser build's embedded files are packed (content_pack.h), the others
  // JSON text.
  static ContentFile Load(const std::string& name, const Files& files);
  static ContentFile Load(const std::string& name);
  // Parses text as if it were the named file (tests give broken files this way).
  static ContentFile Parse(const std::string& name, std::string_view text);
  static ContentFile Unpack(const std::string& name, std::string_view bytes);
  Field root() const { return Field(root_, name_, ""); }

private:
  ContentFile(std::string name, ContentNode root) : name_(std::move(name)), root_(std::move(root)) {}
  std::string name_;
  ContentNode root_;
};

}  // namespace content
