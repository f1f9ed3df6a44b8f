/*
 * Turns a named content file into checked values. Loading finds the file's bytes by name and
 * unpacks or parses them, depending on the build; a Field then stands for one node of the
 * resulting tree together with the file name and the path that led to it. Indexing a Field gives a
 * Field one step deeper with a longer path, and the typed readers check the node's kind and range
 * before returning a value. Any failed check throws a ContentError that names the file and the
 * path.
 */
#include "content/readers/content_file.h"

#include <cmath>
#include <limits>

#include "content/readers/content_pack.h"
#include "content/readers/embedded_files.h"
#include "platform/number_text.h"

namespace content {
namespace {

std::string Show(float value) { return platform::NumberText(static_cast<double>(value)); }

bool IsArrayOf(const ContentNode& node, std::size_t size) {
  return node.kind == ContentNode::Kind::Array && node.items.size() == size;
}

}  // namespace

// Always throws, and the readers rely on it: the code after a failed check uses the value without
// testing it again.
void Field::Fail(const std::string& problem) const {
  throw ContentError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + problem);
}

Field Field::operator[](const std::string& key) const {
  const std::string where = path_.empty() ? key : path_ + "." + key;
  if (value_.kind != ContentNode::Kind::Object) Fail("expected an object");
  const ContentNode* member = value_.Find(key);
  // Fails through a Field that carries the missing member's own path, so the message reads
  // "cart.zone: missing" and doesn't blame "cart".
  if (member == nullptr) Field(value_, file_, where).Fail("missing");
  return Field(*member, file_, where);
}

Field Field::operator[](std::size_t index) const {
  const std::string where = path_ + "[" + std::to_string(index) + "]";
  if (value_.kind != ContentNode::Kind::Array || index >= value_.items.size())
    Fail("expected an array with an element " + std::to_string(index));
  return Field(value_.items[index], file_, where);
}

std::size_t Field::Size() const {
  if (value_.kind != ContentNode::Kind::Array) Fail("expected an array");
  return value_.items.size();
}

float Field::Number() const {
  if (!value_.IsNumber()) Fail("expected a number");
  const double value = value_.number;
  // Written as a negated comparison so that NaN, which compares false with everything, is rejected
  // along with infinities and doubles too large for a float.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) Fail("number out of range");
  return static_cast<float>(value);
}

int Field::Integer() const {
  if (value_.kind != ContentNode::Kind::Integer) Fail("expected a whole number");
  // Checked before the cast, which would otherwise change a value that doesn't fit an int.
  if (value_.integer < std::numeric_limits<int>::min() || value_.integer > std::numeric_limits<int>::max())
    Fail("number out of range");
  return static_cast<int>(value_.integer);
}

float Field::NumberIn(float lo, float hi) const {
  const float value = Number();
  if (value < lo || value > hi) Fail("must be from " + Show(lo) + " to " + Show(hi) + ", got " + Show(value));
  return value;
}

float Field::PositiveUpTo(float hi) const {
  const float value = Number();
  if (value <= 0 || value > hi) Fail("must be above 0 and at most " + Show(hi) + ", got " + Show(value));
  return value;
}

int Field::IntegerIn(int lo, int hi) const {
  const int value = Integer();
  if (value < lo || value > hi)
    Fail("must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + std::to_string(value));
  return value;
}

bool Field::Boolean() const {
  if (value_.kind != ContentNode::Kind::Boolean) Fail("expected true or false");
  return value_.boolean;
}

std::string Field::String() const {
  if (value_.kind != ContentNode::Kind::Text) Fail("expected a text");
  return value_.text;
}

platform::Vec3 Field::Vec3() const {
  // The length must match exactly, so a fourth element is an error too; a bad element is then
  // reported under its own index, such as "[1]".
  if (!IsArrayOf(value_, 3)) Fail("expected [x, y, z]");
  return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

platform::Vec3 Field::Vec3In(float lo, float hi) const {
  if (!IsArrayOf(value_, 3)) Fail("expected [x, y, z]");
  return {(*this)[0].NumberIn(lo, hi), (*this)[1].NumberIn(lo, hi), (*this)[2].NumberIn(lo, hi)};
}

platform::Vec3 Field::SizeUpTo(float hi) const {
  if (!IsArrayOf(value_, 3)) Fail("expected [x, y, z]");
  return {(*this)[0].PositiveUpTo(hi), (*this)[1].PositiveUpTo(hi), (*this)[2].PositiveUpTo(hi)};
}

platform::Color Field::Color() const {
  if (!IsArrayOf(value_, 3) && !IsArrayOf(value_, 4)) Fail("expected [r, g, b] or [r, g, b, a]");
  auto part = [&](std::size_t i) { return (*this)[i].NumberIn(0, 1); };
  // Alpha is read only when given: [1, 0, 0] becomes opaque red.
  return {part(0), part(1), part(2), value_.items.size() == 4 ? part(3) : 1.0f};
}

ContentFile ContentFile::Unpack(const std::string& name, std::string_view bytes) {
  UnpackedContent unpacked = UnpackContent(bytes);
  // Unpacking reports damage as text, so this has to be checked before the root is used.
  if (!unpacked.problem.empty()) throw ContentError(name + ": damaged packed content (" + unpacked.problem + ")");
  return ContentFile(name, std::move(unpacked.root));
}

ContentFile ContentFile::Load(const std::string& name) { return Load(name, EmbeddedFiles()); }

ContentFile ContentFile::Load(const std::string& name, const Files& files) {
  auto it = files.find(name);
  if (it == files.end()) throw ContentError(name + ": no such content file");
#ifdef SWEEPDAY_PACKED_CONTENT
  return Unpack(name, it->second);
#else
  return Parse(name, it->second);
#endif
}

}  // namespace content
