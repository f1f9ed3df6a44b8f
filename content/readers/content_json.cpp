// ContentFile::Parse: content read from JSON text, with the parser's errors named.
#include <limits>

#include <nlohmann/json.hpp>

#include "content/readers/content_file.h"

namespace content {
namespace {

// Where the parser is, kept from its callbacks, so that a value the parser itself refuses
// (a number too large for a double) can be named like any other field.
class ParsePath {
public:
  // Keeps one frame per open object or array. Returning true tells the parser to keep the value,
  // so the path is tracked without filtering anything out. A number that is refused raises before
  // its value event, so the frames still point at it.
  bool Follow(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
        frames_.push_back({false, 0, ""});
        break;
      case Event::array_start:
        frames_.push_back({true, 0, ""});
        break;
      case Event::key:
        frames_.back().key = parsed.get<std::string>();
        break;
      case Event::object_end:
      case Event::array_end:
        // The closed container leaves the stack first, so that ElementDone counts it as an element
        // of the array around it, not of itself.
        frames_.pop_back();
        ElementDone();
        break;
      case Event::value:
        ElementDone();
        break;
    }
    return true;
  }

  // Joins the frames from the outermost inwards. In {"groups":[{"count":1},{"count":1e999}]} the
  // frames hold the key "groups", one finished element and the key "count", which gives
  // "groups[1].count".
  std::string Where() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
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
    // The stack is empty once the outermost value closes. In an object nothing is counted, as its
    // key already names the place.
    if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
  }
  std::vector<Frame> frames_;
};

// Copies the library's tree recursively; a null matches no branch and stays the default node.
// Unsigned numbers are tested first because is_number_integer() is true for them as well.
ContentNode NodeOf(const nlohmann::json& json) {
  ContentNode node;
  using Kind = ContentNode::Kind;
  if (json.is_boolean()) {
    node.kind = Kind::Boolean;
    node.boolean = json.get<bool>();
  } else if (json.is_number_unsigned()) {
    node.kind = Kind::Integer;
    const auto value = json.get<std::uint64_t>();
    constexpr auto kHighest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Only the integer is capped: 18446744073709551615 becomes 9223372036854775807 here, while
    // number keeps about 1.8e19.
    node.integer = value > kHighest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
    node.number = static_cast<double>(value);
  } else if (json.is_number_integer()) {
    node.kind = Kind::Integer;
    node.integer = json.get<std::int64_t>();
    node.number = static_cast<double>(node.integer);
  } else if (json.is_number()) {
    node.kind = Kind::Number;
    node.number = json.get<double>();
  } else if (json.is_string()) {
    node.kind = Kind::Text;
    node.text = json.get<std::string>();
  } else if (json.is_array()) {
    node.kind = Kind::Array;
    node.items.reserve(json.size());
    for (const auto& item : json) node.items.push_back(NodeOf(item));
  } else if (json.is_object()) {
    node.kind = Kind::Object;
    // The library's object is already sorted by name, as the node keeps it.
    for (const auto& [key, value] : json.items()) {
      // Name and value are appended together, so they share an index, as Find expects.
      node.keys.push_back(key);
      node.items.push_back(NodeOf(value));
    }
  }
  return node;
}

}  // namespace

ContentFile ContentFile::Parse(const std::string& name, std::string_view text) {
  // Declared outside the try, so the handlers can still ask it for the place after the parser has
  // thrown.
  ParsePath path;
  try {
    return ContentFile(name, NodeOf(nlohmann::json::parse(
                                 text, [&path](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                                   return path.Follow(depth, event, parsed);
                                 })));
  } catch (const nlohmann::json::out_of_range&) {
    // out_of_range derives from the library's exception class, so it has to be caught before the
    // general handler.
    throw ContentError(name + ": " + path.Where() + ": number out of range");
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(name + ": not valid JSON (" + error.what() + ")");
  }
}

}  // namespace content
