// JsonOut: a JSON value written one piece at a time, either as text (JsonText) or as a tree
// (JsonTree), so one description of the state line serves both the printed line and the readers
// that want its values. Members of an object may come in any order: the text prints them sorted
// by name and the tree keeps them so, as nlohmann::json does.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace app {

class JsonOut {
public:
  virtual ~JsonOut() = default;

  virtual void BeginObject() = 0;
  virtual void EndObject() = 0;
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;
  // The name of the next member of the open object.
  virtual void Key(std::string_view name) = 0;
  virtual void Integer(std::int64_t value) = 0;
  virtual void Double(double value) = 0;
  virtual void Bool(bool value) = 0;
  virtual void String(std::string_view value) = 0;
  virtual void Null() = 0;

  // A value of the C++ type the game holds, printed as nlohmann::json prints that type.
  template <class T>
  void Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
      Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      Double(static_cast<double>(value));
    } else {
      String(value);
    }
  }
  template <class T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Value(value);
  }
};

// Text exactly as nlohmann::json::dump() prints the same value.
class JsonText final : public JsonOut {
public:
  // Starts a new value; the text's storage is kept.
  void Clear();
  const std::string& text() const { return text_; }

  void BeginObject() override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;
  void Key(std::string_view name) override;
  void Integer(std::int64_t value) override;
  void Double(double value) override;
  void Bool(bool value) override;
  void String(std::string_view value) override;
  void Null() override;

private:
  struct WrittenMember {
    std::size_t start;  // of its quoted name
    std::size_t end;
    std::size_t nameLength;
  };
  struct Open {
    bool object;
    std::size_t start;  // just after the bracket
    std::size_t count;
    std::size_t firstMember;  // its members' place in members_
  };
  // Before a value: the comma between array elements.
  void BeforeValue();
  void SortMembers(const Open& object);
  std::string_view NameOf(const WrittenMember& member) const;

  // The shortest form of a number is the dearest part of the line, and most of its numbers (the
  // lying bushes' places) are the same from one line to the next: the forms last written, by value.
  struct Written {
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // 0: none yet
    char text[31];
  };
  static constexpr std::size_t kWrittenSlots = 2048;

  std::string text_;
  std::string scratch_;
  std::vector<Written> written_;
  std::vector<Open> open_;
  std::vector<WrittenMember> members_;
};

// The same value as a tree.
class JsonTree final : public JsonOut {
public:
  nlohmann::json& root() { return root_; }

  void BeginObject() override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;
  void Key(std::string_view name) override;
  void Integer(std::int64_t value) override;
  void Double(double value) override;
  void Bool(bool value) override;
  void String(std::string_view value) override;
  void Null() override;

private:
  nlohmann::json& Place(nlohmann::json value);

  nlohmann::json root_;
  std::vector<nlohmann::json*> open_;
  std::string key_;
};

}  // namespace app
