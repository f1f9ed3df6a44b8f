/*
 * Keeps the clips registered by name and the playback state of each source. A source holds two
 * positions in its clip: Advance moves played_ with the frame time, and the audio system moves
 * mixed_ after it as it mixes. The gap between them is sound that is due but not yet mixed.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio_system.h"
#include "engine/world.h"
#include "platform/audio.h"

namespace platform {
namespace {

// Built on first use, so clips can be registered during static initialization in whatever order
// that happens.
std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

}  // namespace

void AudioClips::Register(std::shared_ptr<const AudioClip> clip) {
  if (clip) Clips()[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::Find(const std::string& name) {
  const auto it = Clips().find(name);
  return it == Clips().end() ? nullptr : it->second;
}

void AudioSource::SetVolume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // Whatever this source played and has not been mixed yet is cut off: the new sound replaces it.
  played_ = 0;
  mixed_ = 0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

// Resumes only what Pause stopped; after Stop there is nothing to resume.
void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  played_ = 0;
  mixed_ = 0;
}

int AudioSource::timeSamples() const {
  if ((!playing_ && !paused_) || !clip || clip->frameCount() <= 0) return 0;
  const auto count = static_cast<double>(clip->frameCount());
  // A looping source's position keeps growing, so it is wrapped here: 2500 in a clip of 1000
  // samples reads as 500.
  return static_cast<int>(loop ? std::fmod(played_, count) : std::min(played_, count));
}

void AudioSource::OnEnable() {
  World::Current().audio().Register(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Stopping also clears the paused state, so UnPause cannot revive the old sound after the source
  // is enabled again.
  Stop();
  World::Current().audio().Unregister(*this);
}

void AudioSource::OnDestroy() { World::Current().audio().Unregister(*this); }

void AudioSource::Advance(float deltaSeconds) {
  if (!playing_ || !clip) return;
  played_ += static_cast<double>(std::max(deltaSeconds, 0.0f)) * clip->sampleRate;
  const auto count = static_cast<double>(clip->frameCount());
  if (!loop && played_ >= count) {
    // Stopped at its end; the last stretch is still there for the next mix.
    played_ = count;
    playing_ = false;
  }
}

}  // namespace platform
