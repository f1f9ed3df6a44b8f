#include "tests/e2e/xvfb_display.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace e2e {
namespace {

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const auto candidate = std::filesystem::path(dir) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

}  // namespace

bool XvfbDisplay::Installed() { return !FindOnPath("Xvfb").empty(); }

XvfbDisplay::XvfbDisplay(int width, int height) {
  const std::string program = FindOnPath("Xvfb");
  int fds[2];
  if (program.empty() || ::pipe(fds) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The server writes its display number once it accepts connections; a server that fails to
  // start closes the pipe. However long a busy machine takes, the wait ends with one or the other.
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  while (server_ > 0 && ::poll(&ready, 1, -1) > 0) {
    char c = 0;
    if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(fds[0]);
  if (!number.empty()) display_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
  // With no child, server_ is -1, and kill(-1) would signal every process this user may signal.
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  int status = 0;
  ::waitpid(server_, &status, 0);
}

}  // namespace e2e
