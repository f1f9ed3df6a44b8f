/*
 * Opens a script and hands out its lines one at a time, reading characters singly so that memory
 * stays bounded.
 */
#include "app/script/script_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/script/excerpt.h"
#include "app/script/script.h"

namespace app {

bool OpenScriptFile(const std::string& path, std::ifstream& file, std::string& error) {
  const std::string name = "cannot read script " + Escaped(path, 200);
  std::error_code ec;
  // Some systems let a directory be opened as a file and fail only on reading, so it is ruled out
  // first.
  if (std::filesystem::is_directory(path, ec)) {
    error = name + ": it is a directory";
    return false;
  }
  // Cleared so that an older failure's code is not reported as this one's.
  errno = 0;
  file.open(path);
  if (!file) {
    error = name + ": " + (errno ? std::strerror(errno) : "it cannot be opened");
    return false;
  }
  return true;
}

std::optional<std::string> ReadScriptLine(std::istream& in) {
  std::string line;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return line;
    line += static_cast<char>(c);
    if (line.size() > kMaxScriptLine) return line;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace app
