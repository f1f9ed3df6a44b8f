// Audio: clips of mono samples (made in code by the small synthesiser below), a registry
// of clips by name, and the AudioSource component that plays one clip at a time.
//
//   AudioClips::Register(SynthesizeTone("Tap", 1200, 0.05f));
//   auto& effects = sounds.AddComponent<AudioSource>();
//   effects.playOnAwake = false;
//   effects.clip = AudioClips::Find("MoneyPickup");
//   effects.Play();          // again while it sounds: starts the clip over
//
// A source plays in game time: the engine advances it every frame. Set fields before the
// object's creation calls (in a template or batch): playOnAwake acts each time the source
// is enabled on an active object; disabling the source stops it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  // Mono, in [-1, 1].
  std::vector<float> samples;
  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

class AudioClips {
public:
  // Under the clip's name, replacing any earlier clip of that name.
  static void Register(std::shared_ptr<const AudioClip> clip);
  // nullptr when nothing is registered under the name.
  static std::shared_ptr<const AudioClip> Find(const std::string& name);
};

class AudioSource : public Component {
public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;

  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float value);

  // From the start of the clip, also when it is playing or paused; nothing without a clip
  // or on an inactive or disabled source.
  void Play();
  void Pause();
  // Goes on where Pause left it.
  void UnPause();
  void Stop();
  bool isPlaying() const { return playing_; }
  // The play position in samples of the clip; 0 when stopped.
  int timeSamples() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  friend class AudioSystem;
  void Advance(float deltaSeconds);

  float volume_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  // Clip samples played since Play (not wrapped by looping), and how many of them have
  // been mixed for the output.
  double played_ = 0;
  double mixed_ = 0;
};

// The shape of a synthesised sound: a linear rise, a hold and a linear fall at the end.
struct Envelope {
  float attack = 0.005f;
  float release = 0.05f;
  float volume = 0.5f;
};

enum class Waveform { Sine, Square, Triangle };

std::shared_ptr<const AudioClip> SynthesizeTone(const std::string& name, float frequency, float seconds,
                                                const Envelope& envelope = {}, Waveform waveform = Waveform::Sine,
                                                int sampleRate = 44100);
// White noise from a fixed seed, so the same call always gives the same clip.
std::shared_ptr<const AudioClip> SynthesizeNoiseBurst(const std::string& name, float seconds,
                                                      const Envelope& envelope = {}, std::uint32_t seed = 1,
                                                      int sampleRate = 44100);
// A tone gliding from one pitch to another (evenly in pitch, not in hertz): a falling sweep
// makes a thud, a quick rising one a pop.
std::shared_ptr<const AudioClip> SynthesizeSweep(const std::string& name, float fromFrequency, float toFrequency,
                                                 float seconds, const Envelope& envelope = {},
                                                 Waveform waveform = Waveform::Sine, int sampleRate = 44100);
// White noise from a fixed seed through a low-pass filter whose cutoff glides from one
// frequency to another: a soft whoosh rather than a hiss.
std::shared_ptr<const AudioClip> SynthesizeWhoosh(const std::string& name, float seconds, float fromCutoff,
                                                  float toCutoff, const Envelope& envelope = {},
                                                  std::uint32_t seed = 1, int sampleRate = 44100);
// The notes one after another, each noteSeconds long with its own envelope; loop the
// clip on a source for music.
std::shared_ptr<const AudioClip> SynthesizeArpeggio(const std::string& name, const std::vector<float>& frequencies,
                                                    float noteSeconds, const Envelope& envelope = {},
                                                    Waveform waveform = Waveform::Triangle, int sampleRate = 44100);

}  // namespace platform
