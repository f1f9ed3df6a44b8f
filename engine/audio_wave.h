// The shapes the synthesiser and the score share: an envelope's gain at a moment of a sound
// and one cycle of a waveform.
#pragma once

#include "platform/audio.h"

namespace platform {

inline constexpr float kTwoPi = 6.2831853f;

float Gain(const Envelope& envelope, float t, float seconds);
// phase in [0, 1).
float Wave(Waveform waveform, float phase);

}  // namespace platform
