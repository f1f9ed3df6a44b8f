// Sound in the browser: each frame's mix from the engine's audio system is queued on a Web
// Audio context as a short buffer, back to back. Browsers allow a context to start only
// during a user gesture, so nothing plays (and the mix is dropped) until Unlock is called
// from the first touch, click or key.
#pragma once

#include "engine/audio_system.h"

namespace app {

class WebAudioOutput final : public platform::AudioOutput {
public:
  int SampleRate() const override { return kSampleRate; }
  void Submit(const float* samples, int frames) override;

  // Creates or resumes the context; call from a user gesture's event handler.
  void Unlock();
  // A hidden page: the context is suspended until shown again.
  void SetPaused(bool paused);

private:
  static constexpr int kSampleRate = 48000;
  bool unlocked_ = false;
  bool paused_ = false;
};

}  // namespace app
