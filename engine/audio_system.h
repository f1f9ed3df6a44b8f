// AudioSystem: keeps the live audio sources, advances them in game time each frame and
// mixes what they played into mono samples for an audio output.
//
// Everything stays on the main thread: after advancing the sources, OnFrame mixes the
// frame's worth of sound and submits it to the output (a device backend queues it; the
// device's own thread only drains that queue). Tests and the headless runner use
// NullAudioOutput or none.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_system.h"

namespace platform {

class AudioSource;

class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  // The next stretch of mono samples in [-1, 1], in order.
  virtual void Submit(const float* samples, int frames) = 0;
};

// Takes the samples and keeps only a count and the loudest one.
class NullAudioOutput : public AudioOutput {
public:
  explicit NullAudioOutput(int sampleRate = 48000) : sampleRate_(sampleRate) {}
  int SampleRate() const override { return sampleRate_; }
  void Submit(const float* samples, int frames) override;
  std::int64_t framesSubmitted() const { return framesSubmitted_; }
  float peak() const { return peak_; }

private:
  int sampleRate_;
  std::int64_t framesSubmitted_ = 0;
  float peak_ = 0;
};

class AudioSystem : public EngineSystem {
public:
  // Not owned; nullptr for none. Each frame then submits the frame's game time of sound.
  void SetOutput(AudioOutput* output);

  // Called by the sources as they are enabled and disabled or destroyed.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  void OnFrame(float deltaSeconds) override;

  // Fills buffer with up to `frames` mono samples at sampleRate of what the sources have
  // played since the last mix, scaled by their volumes, summed and clamped to [-1, 1];
  // silence after that. A backlog longer than a quarter second is skipped.
  void MixInto(float* buffer, int frames, int sampleRate);

private:
  std::vector<AudioSource*> sources_;
  AudioOutput* output_ = nullptr;
  // Fractions of an output frame carried from one frame to the next.
  double framesOwed_ = 0;
  std::vector<float> scratch_;
};

}  // namespace platform
