#include "content/content_file.h"

#include "content/embedded_files.h"

namespace content {

void Field::Fail(const std::string& problem) const {
  throw ContentError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + problem);
}

Field Field::operator[](const std::string& key) const {
  const std::string where = path_.empty() ? key : path_ + "." + key;
  if (!value_.is_object()) Fail("expected an object");
  auto it = value_.find(key);
  if (it == value_.end()) Field(value_, file_, where).Fail("missing");
  return Field(*it, file_, where);
}

Field Field::operator[](std::size_t index) const {
  const std::string where = path_ + "[" + std::to_string(index) + "]";
  if (!value_.is_array() || index >= value_.size()) Fail("expected an array with an element " + std::to_string(index));
  return Field(value_[index], file_, where);
}

std::size_t Field::Size() const {
  if (!value_.is_array()) Fail("expected an array");
  return value_.size();
}

float Field::Number() const {
  if (!value_.is_number()) Fail("expected a number");
  return value_.get<float>();
}

int Field::Integer() const {
  if (!value_.is_number_integer()) Fail("expected a whole number");
  return value_.get<int>();
}

bool Field::Boolean() const {
  if (!value_.is_boolean()) Fail("expected true or false");
  return value_.get<bool>();
}

std::string Field::String() const {
  if (!value_.is_string()) Fail("expected a text");
  return value_.get<std::string>();
}

platform::Vec3 Field::Vec3() const {
  if (!value_.is_array() || value_.size() != 3) Fail("expected [x, y, z]");
  return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

platform::Color Field::Color() const {
  if (!value_.is_array() || (value_.size() != 3 && value_.size() != 4)) Fail("expected [r, g, b] or [r, g, b, a]");
  return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number(), value_.size() == 4 ? (*this)[3].Number() : 1.0f};
}

ContentFile ContentFile::Parse(const std::string& name, std::string_view text) {
  try {
    return ContentFile(name, nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    throw ContentError(name + ": not valid JSON (" + error.what() + ")");
  }
}

ContentFile ContentFile::Load(const std::string& name) {
  const auto& files = EmbeddedFiles();
  auto it = files.find(name);
  if (it == files.end()) throw ContentError(name + ": no such content file");
  return Parse(name, it->second);
}

}  // namespace content
