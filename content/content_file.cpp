/*
 * Turns JSON text into checked values for the content loaders. Load finds a file's text by name,
 * Parse builds the JSON tree, and root() hands out the first Field. Indexing a Field gives a
 * deeper one with a longer path, and the readers check kind first, then range, before they
 * convert. Failures end in a ContentError carrying the file name and, where known, the path. A
 * Field only refers to its JSON value, so the ContentFile must outlive the Fields taken from it.
 */
#include "content/content_file.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "content/embedded_files.h"

namespace content {
namespace {

// Six significant digits hide the float's rounding: 0.3f widened to double prints as 0.3, not
// 0.300000012.
std::string Show(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Where the parser is, kept from its callbacks, so that a value the parser itself refuses
// (a number too large for a double) can be named like any other field.
class ParsePath {
public:
  // Keeps one frame for each object or array still open. Returning true tells the parser to keep
  // the value; false would drop it from the result.
  bool Follow(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start: frames_.push_back({false, 0, ""}); break;
      case Event::array_start: frames_.push_back({true, 0, ""}); break;
      case Event::key: frames_.back().key = parsed.get<std::string>(); break;
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        // Counted after the pop, so that the closed container counts as one element of the array
        // around it, not of itself.
        ElementDone();
        break;
      case Event::value: ElementDone(); break;
    }
    return true;
  }

  std::string Where() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        // The number of finished elements is also the index of the one being read: in {"a": [1, 2,
        // 1e999]} two are done when the third is refused, giving a[2].
        path += "[" + std::to_string(frame.elements) + "]";
      } else if (!frame.key.empty()) {
        path += (path.empty() ? "" : ".") + frame.key;
      }
    }
    return path.empty() ? "(top)" : path;
  }

private:
  struct Frame {
    bool array;
    std::size_t elements;
    std::string key;
  };
  void ElementDone() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
  }
  std::vector<Frame> frames_;
};

}  // namespace

void Field::Fail(const std::string& problem) const {
  throw ContentError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " + problem);
}

Field Field::operator[](const std::string& key) const {
  const std::string where = path_.empty() ? key : path_ + "." + key;
  if (!value_.is_object()) Fail("expected an object");
  auto it = value_.find(key);
  // A missing key is reported at the child's path, while a value of the wrong kind is reported at
  // this one. The temporary Field exists only to carry that longer path into Fail.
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
  const double value = value_.get<double>();
  // Checked before the cast, because converting a double beyond the float range is undefined: 1e39
  // fits a double but stops here. The negated form refuses NaN too.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) Fail("number out of range");
  return static_cast<float>(value);
}

int Field::Integer() const {
  // A number written with a fraction or exponent is refused even when its value is whole, such as
  // 2.0.
  if (!value_.is_number_integer()) Fail("expected a whole number");
  constexpr auto kMax = std::numeric_limits<int>::max();
  // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
  // compared in its own 64-bit type before narrowing. Narrowed first, 4294967297 would typically
  // turn into 1 and pass.
  if (value_.is_number_unsigned() ? value_.get<std::uint64_t>() > std::uint64_t(kMax)
                                  : value_.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                        value_.get<std::int64_t>() > kMax)
    Fail("number out of range");
  return value_.get<int>();
}

float Field::NumberIn(float lo, float hi) const {
  // The limits are compared after rounding to float, so 0.1 in a file equals a limit of 0.1f.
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
  if (!value_.is_boolean()) Fail("expected true or false");
  return value_.get<bool>();
}

std::string Field::String() const {
  if (!value_.is_string()) Fail("expected a text");
  return value_.get<std::string>();
}

platform::Vec3 Field::Vec3() const {
  // The length is checked here because indexing alone would let a longer array through. Each
  // component then goes through operator[], so a bad one is named with its index, as in size[1].
  if (!value_.is_array() || value_.size() != 3) Fail("expected [x, y, z]");
  return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

platform::Vec3 Field::Vec3In(float lo, float hi) const {
  if (!value_.is_array() || value_.size() != 3) Fail("expected [x, y, z]");
  return {(*this)[0].NumberIn(lo, hi), (*this)[1].NumberIn(lo, hi), (*this)[2].NumberIn(lo, hi)};
}

platform::Vec3 Field::SizeUpTo(float hi) const {
  if (!value_.is_array() || value_.size() != 3) Fail("expected [x, y, z]");
  return {(*this)[0].PositiveUpTo(hi), (*this)[1].PositiveUpTo(hi), (*this)[2].PositiveUpTo(hi)};
}

platform::Color Field::Color() const {
  if (!value_.is_array() || (value_.size() != 3 && value_.size() != 4)) Fail("expected [r, g, b] or [r, g, b, a]");
  auto part = [&](std::size_t i) { return (*this)[i].NumberIn(0, 1); };
  // Alpha is read only when there are four components; with three the colour is opaque.
  return {part(0), part(1), part(2), value_.size() == 4 ? part(3) : 1.0f};
}

ContentFile ContentFile::Parse(const std::string& name, std::string_view text) {
  // Declared outside the try so that the handler can still ask where parsing stopped.
  ParsePath path;
  try {
    return ContentFile(name, nlohmann::json::parse(text, [&path](int depth, nlohmann::json::parse_event_t event,
                                                                 nlohmann::json& parsed) {
      return path.Follow(depth, event, parsed);
    }));
  } catch (const nlohmann::json::out_of_range&) {
    // This handler must precede the general one, its base class. The parser throws before
    // reporting the refused number to the callback, so the path still points at it.
    throw ContentError(name + ": " + path.Where() + ": number out of range");
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(name + ": not valid JSON (" + error.what() + ")");
  }
}

ContentFile ContentFile::Load(const std::string& name) { return Load(name, EmbeddedFiles()); }

ContentFile ContentFile::Load(const std::string& name, const Files& files) {
  auto it = files.find(name);
  if (it == files.end()) throw ContentError(name + ": no such content file");
  return Parse(name, it->second);
}

}  // namespace content
