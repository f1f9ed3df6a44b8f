// Haptics: a short vibration where the device has one (a phone's browser); elsewhere nothing
// is felt. The engine counts the pulses asked for, so a test or the state line can see them.
#pragma once

namespace platform {

class Haptics {
public:
  // milliseconds is brought into 1..200: feedback is short and light.
  static void Pulse(int milliseconds);
};

}  // namespace platform
