/*
 * Computes sound clips sample by sample, as a wave or noise multiplied by a volume envelope. Each
 * Synthesize function fills a buffer at the given sample rate and wraps it with MakeClip. Tones
 * and arpeggios share AppendTone, while sweeps and whooshes share Glide for a frequency that
 * changes over the sound. The same arguments give the same samples, since the noise too comes from
 * a seed.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio_wave.h"
#include "platform/audio.h"

namespace platform {

// Fade-in and fade-out are multiplied, so in a sound too short for both they overlap without a
// jump. With volume 1 and an attack of 0.1 seconds, the gain at 0.05 seconds is 0.5. A zero attack
// or release skips its division.
float Gain(const Envelope& envelope, float t, float seconds) {
  float gain = envelope.volume;
  if (envelope.attack > 0 && t < envelope.attack) gain *= t / envelope.attack;
  const float left = seconds - t;
  if (envelope.release > 0 && left < envelope.release) gain *= std::max(left, 0.0f) / envelope.release;
  return gain;
}

// The phase is the fraction of a cycle, from 0 up to 1; callers remove the whole cycles first.
float Wave(Waveform waveform, float phase) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
  }
  return 0;
}

namespace {

int SampleCount(float seconds, int sampleRate) {
  return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate)));
}

void AppendTone(std::vector<float>& out, float frequency, float seconds, const Envelope& envelope, Waveform waveform,
                int sampleRate) {
  const int count = SampleCount(seconds, sampleRate);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    // Computed from the sample index rather than summed up, so no error builds up over a long
    // tone. At 441 Hz and 44100 samples a second, sample 150 lies at 1.5 cycles, which is phase
    // 0.5.
    const double cycles = static_cast<double>(frequency) * i / sampleRate;
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    out.push_back(Gain(envelope, t, seconds) * Wave(waveform, phase));
  }
}

// xorshift32: cheap, and the same seed always gives the same noise.
float WhiteNoise(std::uint32_t& state) {
  // A state of zero would stay zero through these shifts, which is why the callers replace a zero
  // seed with 1.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the 32-bit range to -1 to 1, with 2147483648 in the middle at 0.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// The frequency a fraction of the way from one to the other, evenly in pitch.
float Glide(float from, float to, float fraction) {
  // The power needs a positive ratio, so an end at or below zero gets a straight line instead.
  if (from <= 0 || to <= 0) return from + (to - from) * fraction;
  // Halfway from 200 to 800 this gives 400, one octave from either end.
  return from * std::pow(to / from, fraction);
}

std::shared_ptr<const AudioClip> MakeClip(const std::string& name, int sampleRate, std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> SynthesizeTone(const std::string& name, float frequency, float seconds,
                                                const Envelope& envelope, Waveform waveform, int sampleRate) {
  std::vector<float> samples;
  AppendTone(samples, frequency, seconds, envelope, waveform, sampleRate);
  return MakeClip(name, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeNoiseBurst(const std::string& name, float seconds, const Envelope& envelope,
                                                      std::uint32_t seed, int sampleRate) {
  std::uint32_t state = seed ? seed : 1;
  const int count = SampleCount(seconds, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    samples[static_cast<std::size_t>(i)] =
        Gain(envelope, static_cast<float>(i) / static_cast<float>(sampleRate), seconds) * WhiteNoise(state);
  return MakeClip(name, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeSweep(const std::string& name, float fromFrequency, float toFrequency,
                                                 float seconds, const Envelope& envelope, Waveform waveform,
                                                 int sampleRate) {
  const int count = SampleCount(seconds, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(count));
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    samples[static_cast<std::size_t>(i)] = Gain(envelope, t, seconds) * Wave(waveform, static_cast<float>(phase));
    // The frequency changes with each sample, so the phase is advanced step by step; multiplying
    // the current frequency by the elapsed time would shift the earlier cycles as well. Zero
    // seconds make no samples, so the division by seconds is not reached.
    phase += static_cast<double>(Glide(fromFrequency, toFrequency, t / seconds)) / sampleRate;
    phase -= std::floor(phase);
  }
  return MakeClip(name, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeWhoosh(const std::string& name, float seconds, float fromCutoff,
                                                  float toCutoff, const Envelope& envelope, std::uint32_t seed,
                                                  int sampleRate) {
  std::uint32_t state = seed ? seed : 1;
  const int count = SampleCount(seconds, sampleRate);
  std::vector<float> samples(static_cast<std::size_t>(count));
  float filtered = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    // A cutoff below zero would make the share negative and push the output away from the input,
    // so it stops at zero, where the output just holds its value.
    const float cutoff = std::max(Glide(fromCutoff, toCutoff, t / seconds), 0.0f);
    // One pole: each sample moves the output this share of the way to the input.
    const float share = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
    filtered += share * (WhiteNoise(state) - filtered);
    // The envelope is applied after the filter, so fading does not alter the value the filter
    // carries to the next sample.
    samples[static_cast<std::size_t>(i)] = Gain(envelope, t, seconds) * filtered;
  }
  return MakeClip(name, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeArpeggio(const std::string& name, const std::vector<float>& frequencies,
                                                    float noteSeconds, const Envelope& envelope, Waveform waveform,
                                                    int sampleRate) {
  std::vector<float> samples;
  // Each note gets the whole envelope and starts where the last one ended: three notes of 0.1
  // seconds at 44100 make 13230 samples.
  for (float frequency : frequencies) AppendTone(samples, frequency, noteSeconds, envelope, waveform, sampleRate);
  return MakeClip(name, sampleRate, std::move(samples));
}

}  // namespace platform
