// The engine's mixed sound sent to the SDL audio device through SDL's queue: the main thread
// submits each frame's samples, the device's own thread only drains the queue.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio_system.h"

namespace app {

class SdlAudioOutput : public platform::AudioOutput {
public:
  // nullptr when there is no audio device; the game then runs silently.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override { return sampleRate_; }
  void Submit(const float* samples, int frames) override;
  void SetPaused(bool paused);

private:
  SdlAudioOutput(SDL_AudioDeviceID device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}
  SDL_AudioDeviceID device_;
  int sampleRate_;
  bool primed_ = false;
};

}  // namespace app
