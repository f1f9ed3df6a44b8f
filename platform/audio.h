// Audio: clips of mono samples (made in code by the small synthesiser below, or streamed from a
// score as they are heard), a registry of clips by name, and the AudioSource component that
// plays one clip at a time.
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

// Makes a streamed clip's samples when they are read. The same index always gives the same sample.
class SampleStream {
public:
  virtual ~SampleStream() = default;
  virtual float At(std::int64_t index) = 0;
};

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  // Mono, in [-1, 1]; empty for a streamed clip.
  std::vector<float> samples;
  // A streamed clip: streamedLength samples, made by the stream as they are read.
  std::shared_ptr<SampleStream> stream;
  std::int64_t streamedLength = 0;

  std::int64_t frameCount() const { return stream ? streamedLength : static_cast<std::int64_t>(samples.size()); }
  // index in [0, frameCount()).
  float At(std::int64_t index) const { return stream ? stream->At(index) : samples[static_cast<std::size_t>(index)]; }
  float length() const {
    return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate) : 0.0f;
  }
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
                                                  float toCutoff, const Envelope& envelope = {}, std::uint32_t seed = 1,
                                                  int sampleRate = 44100);
// The notes one after another, each noteSeconds long with its own envelope; loop the
// clip on a source for music.
std::shared_ptr<const AudioClip> SynthesizeArpeggio(const std::string& name, const std::vector<float>& frequencies,
                                                    float noteSeconds, const Envelope& envelope = {},
                                                    Waveform waveform = Waveform::Triangle, int sampleRate = 44100);

// One note of a score: `seconds` long from `start` on, in seconds from the score's beginning.
struct ScoreNote {
  double start = 0;
  float seconds = 0;
  float frequency = 0;
  Envelope envelope;
  Waveform waveform = Waveform::Triangle;
};

// A score played as it is heard: the clip keeps the notes and makes its samples a block at a
// time as they are read, so a tune of minutes holds its notes and two short blocks, not minutes
// of samples. Notes sound together; the sum is held to [-1, 1].
std::shared_ptr<const AudioClip> StreamScore(const std::string& name, std::vector<ScoreNote> notes, float seconds,
                                             int sampleRate = 22050);

}  // namespace platform
