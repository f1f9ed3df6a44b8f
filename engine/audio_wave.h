// The shapes the synthesiser and the score share: an envelope's gain at a moment of a sound
// and one cycle of a waveform.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace platform {

inline constexpr float kTwoPi = 6.2831853f;

inline float Gain(const Envelope& envelope, float t, float seconds) {
  float gain = envelope.volume;
  if (envelope.attack > 0 && t < envelope.attack) gain *= t / envelope.attack;
  const float left = seconds - t;
  if (envelope.release > 0 && left < envelope.release) gain *= std::max(left, 0.0f) / envelope.release;
  return gain;
}

// phase in [0, 1).
inline float Wave(Waveform waveform, float phase) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
  }
  return 0;
}

}  // namespace platform
