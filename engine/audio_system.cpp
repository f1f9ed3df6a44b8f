/*
 * Mixes the registered sources into one channel and hands it to the output each frame. OnFrame
 * first advances the sources, so their clocks run even without an output, then turns the elapsed
 * time into a number of output frames. MixInto reads each source from mixed_ up to played_ and
 * leaves silence after that.
 */
#include "engine/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace platform {
namespace {

constexpr double kMaxBacklogSeconds = 0.25;

// The clip at a fractional sample position, linearly interpolated.
float SampleAt(const AudioClip& clip, double position, bool loop) {
  // The count must be above zero for the modulo below; MixInto skips empty clips before it calls
  // this.
  const std::int64_t count = clip.frameCount();
  const auto index = static_cast<std::int64_t>(position);
  const float fraction = static_cast<float>(position - std::floor(position));
  if (loop) {
    // The last sample blends into the first, so the loop joins smoothly.
    const float a = clip.At(index % count);
    const float b = clip.At((index + 1) % count);
    return a + (b - a) * fraction;
  }
  if (index >= count) return 0;
  const float a = clip.At(index);
  const float b = index + 1 < count ? clip.At(index + 1) : a;
  return a + (b - a) * fraction;
}

}  // namespace

void NullAudioOutput::Submit(const float* samples, int frames) {
  framesSubmitted_ += frames;
  for (int i = 0; i < frames; ++i) peak_ = std::max(peak_, std::abs(samples[i]));
}

void AudioSystem::SetOutput(AudioOutput* output) {
  output_ = output;
  // The fraction still owed was counted at the old output's rate.
  framesOwed_ = 0;
}

void AudioSystem::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::OnFrame(float deltaSeconds) {
  for (AudioSource* source : sources_) source->Advance(deltaSeconds);
  if (!output_) return;
  framesOwed_ += static_cast<double>(deltaSeconds) * output_->SampleRate();
  // Only whole frames are mixed and the rest is carried over: at 22050 Hz, steps of 0.01 seconds
  // owe 220.5 frames, giving 220 and then 221.
  const int frames = static_cast<int>(framesOwed_);
  framesOwed_ -= frames;
  if (frames <= 0) return;
  scratch_.resize(static_cast<std::size_t>(frames));
  MixInto(scratch_.data(), frames, output_->SampleRate());
  output_->Submit(scratch_.data(), frames);
}

void AudioSystem::MixInto(float* buffer, int frames, int sampleRate) {
  std::fill(buffer, buffer + frames, 0.0f);
  if (sampleRate <= 0) return;
  for (AudioSource* source : sources_) {
    const AudioClip* clip = source->clip.get();
    if (!clip || clip->frameCount() <= 0 || clip->sampleRate <= 0) continue;
    const double backlog = kMaxBacklogSeconds * clip->sampleRate;
    // After a long frame or a time without output, the oldest sound is skipped so that the rest
    // does not lag further behind.
    if (source->played_ - source->mixed_ > backlog) source->mixed_ = source->played_ - backlog;
    const double step = static_cast<double>(clip->sampleRate) / sampleRate;
    int mixed = 0;
    for (; mixed < frames; ++mixed) {
      const double position = source->mixed_ + mixed * step;
      if (position >= source->played_) break;
      buffer[mixed] += source->volume_ * SampleAt(*clip, position, source->loop);
    }
    // The last step may pass played_, and going beyond it would skip samples next time.
    source->mixed_ = std::min(source->played_, source->mixed_ + mixed * step);
  }
  for (int i = 0; i < frames; ++i) buffer[i] = std::clamp(buffer[i], -1.0f, 1.0f);
}

}  // namespace platform
