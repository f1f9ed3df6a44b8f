// XvfbDisplay: a virtual X display of its own for a window test. The server picks a free
// display number itself (-displayfd), so parallel tests and other servers never clash.
#pragma once

#include <sys/types.h>

#include <string>

namespace e2e {

class XvfbDisplay {
public:
  // Whether the Xvfb program can be found on PATH.
  static bool Installed();

  // Starts the server with one screen of the given size; failed() tells whether it came up.
  XvfbDisplay(int width, int height);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool failed() const { return display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }

private:
  pid_t server_ = -1;
  std::string display_;
};

}  // namespace e2e
