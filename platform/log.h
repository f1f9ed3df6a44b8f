// The diagnostic log: plain text lines, kept in memory so tests can read them,
// and echoed to a stream when the app asks for it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
public:
  static void Write(std::string_view line);
  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view line);
  static void Clear();
  // nullptr stops echoing.
  static void EchoTo(std::FILE* stream);
};

}  // namespace platform
