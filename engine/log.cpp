/*
 * Keeps the log lines in one process-wide buffer and copies each new one to a stream if EchoTo has
 * set one.
 */
#include "platform/log.h"

#include <algorithm>

namespace platform {
namespace {

// Bounded so a long play session does not grow memory without limit.
constexpr std::size_t kMaxLines = 10000;

// A function-local static is built on first use, so logging also works during other files' static
// initialisation.
std::vector<std::string>& Buffer() {
  static std::vector<std::string> lines;
  return lines;
}

std::FILE*& Echo() {
  static std::FILE* stream = nullptr;
  return stream;
}

}  // namespace

void Log::Write(std::string_view line) {
  auto& lines = Buffer();
  // Drops the oldest 5000 lines at once, so shifting the rest is paid once per 5000 writes.
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.emplace_back(line);
  if (Echo()) {
    std::fwrite(line.data(), 1, line.size(), Echo());
    std::fputc('\n', Echo());
    // Flushed per line, so the echo is complete up to a crash.
    std::fflush(Echo());
  }
}

const std::vector<std::string>& Log::Lines() { return Buffer(); }

bool Log::Contains(std::string_view line) {
  const auto& lines = Buffer();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Log::Clear() { Buffer().clear(); }

void Log::EchoTo(std::FILE* stream) { Echo() = stream; }

}  // namespace platform
