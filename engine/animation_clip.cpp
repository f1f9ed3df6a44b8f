/*
 * Stores keyframes and events and computes a track's value at a given time. AddKey and AddEvent
 * insert in time order, which the binary searches here and the animator's early exit from its
 * event loop depend on. The controller hands out its clips as shared constant objects, so
 * replacing a state does not pull the clip from under an animator that holds it.
 */
#include <algorithm>

#include "platform/animation.h"

namespace platform {

Vec3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return Vec3(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave a time strictly inside the track, so there is a key on both sides.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const auto previous = next - 1;
  const float span = next->time - previous->time;
  const float t = span > 0 ? (time - previous->time) / span : 1.0f;
  // Keys of 0 at 1 second and 10 at 3 seconds give 2.5 at 1.5 seconds, a quarter of the way.
  return previous->value + (next->value - previous->value) * t;
}

Vec3 AnimationTrack::Evaluate(float time, std::size_t& segment) const {
  if (keys.size() < 2 || time <= keys.front().time || time >= keys.back().time) return Evaluate(time);
  // The caller's segment from last time is tried first, and the search runs only when the time has
  // left it. A stale or too large index is caught here as well.
  if (segment + 1 >= keys.size() || time < keys[segment].time || time >= keys[segment + 1].time) {
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    segment = static_cast<std::size_t>(next - keys.begin()) - 1;
  }
  const Keyframe& previous = keys[segment];
  const Keyframe& next = keys[segment + 1];
  const float span = next.time - previous.time;
  const float t = span > 0 ? (time - previous.time) / span : 1.0f;
  return previous.value + (next.value - previous.value) * t;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::AddKey(const std::string& path, AnimatedProperty property, float time,
                                     const Vec3& value) {
  auto track = std::find_if(tracks_.begin(), tracks_.end(),
                            [&](const AnimationTrack& t) { return t.path == path && t.property == property; });
  if (track == tracks_.end()) {
    tracks_.push_back(AnimationTrack{path, property, {}});
    track = tracks_.end() - 1;
  }
  // A key at an already used time goes after the existing one, which makes the value jump there.
  const auto at = std::upper_bound(track->keys.begin(), track->keys.end(), time,
                                   [](float t, const Keyframe& key) { return t < key.time; });
  track->keys.insert(at, Keyframe{time, value});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::function<void(GameObject&)> action) {
  // An event set past the end is moved to the end, where playback still reaches it.
  const float clamped = std::clamp(time, 0.0f, length_);
  const auto at = std::upper_bound(events_.begin(), events_.end(), clamped,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{clamped, std::move(action)});
  return *this;
}

void AnimatorController::AddState(const std::string& state, AnimationClip clip) {
  states_[state] = std::make_shared<const AnimationClip>(std::move(clip));
  if (defaultState_.empty()) defaultState_ = state;
}

std::shared_ptr<const AnimationClip> AnimatorController::Find(const std::string& state) const {
  const auto it = states_.find(state);
  return it == states_.end() ? nullptr : it->second;
}

}  // namespace platform
