/*
 * Poses a transform hierarchy from the tracks of an animation clip and runs the clip's timed
 * events. Play looks a state up and passes it to Enter, which resets the clock and applies the
 * first pose at once. After that Advance moves the clock, applies the pose and then runs the
 * events that were passed. Because an event may itself call Play, Enter raises generation_, and
 * the event loop stops when it sees a new value.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation_system.h"
#include "engine/world.h"
#include "platform/animation.h"
#include "platform/log.h"

namespace platform {
namespace {

// Follows the names one level at a time: "Body/Arm" finds Body under the root, then Arm under
// Body. An empty path gives the root itself, and a name that is not found gives null, which
// ApplyPose skips.
Transform* ResolvePath(Transform& root, const std::string& path) {
  Transform* current = &root;
  std::size_t begin = 0;
  while (current && begin < path.size()) {
    const std::size_t slash = std::min(path.find('/', begin), path.size());
    current = current->Find(path.substr(begin, slash - begin));
    begin = slash + 1;
  }
  return current;
}

void LogUnknownState(const Animator& animator, const std::string& state) {
  Log::Write("Animator on '" + (animator.attached() ? animator.gameObject().name : std::string("?")) + "': no state '" +
             state + "'");
}

}  // namespace

void Animator::Play(const std::string& state) {
  auto clip = controller ? controller->Find(state) : nullptr;
  if (!clip) {
    LogUnknownState(*this, state);
    return;
  }
  // Asking again for the state that is still running changes nothing, so callers may repeat the
  // call each frame. A finished state, or one whose clip was replaced in the controller, starts
  // over.
  if (state == state_ && clip == clip_ && !finished_) return;
  Enter(state, std::move(clip), 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
  auto clip = controller ? controller->Find(state) : nullptr;
  if (!clip) {
    LogUnknownState(*this, state);
    return;
  }
  // Unlike the other Play, this one restarts even a running state. The time is a share of the
  // length: 0.5 of a 2 second clip starts at 1 second.
  const double startTime = std::clamp(normalizedTime, 0.0f, 1.0f) * static_cast<double>(clip->length());
  Enter(state, std::move(clip), startTime);
}

bool Animator::IsPlaying(const std::string& state) const { return clip_ && state == state_ && !finished_; }

void Animator::OnEnable() { World::Current().animation().Register(*this); }
void Animator::OnDisable() { World::Current().animation().Unregister(*this); }
void Animator::OnDestroy() { World::Current().animation().Unregister(*this); }

void Animator::Enter(const std::string& state, std::shared_ptr<const AnimationClip> clip, double startTime) {
  state_ = state;
  clip_ = std::move(clip);
  enteredWith_ = controller.get();
  time_ = startTime;
  // Lets an event placed exactly at the start time run on the next Advance.
  timeIncluded_ = true;
  finished_ = false;
  ++generation_;
  // The cached targets belong to the previous clip's tracks, so they are marked stale before the
  // pose is applied.
  targetsVersion_ = 0;
  ApplyPose();
}

void Animator::ResolveTargets() {
  const std::uint64_t version = World::Current().hierarchyVersion();
  // Paths are looked up again only after the hierarchy has changed or a state was entered.
  if (targetsVersion_ == version) return;
  targetsVersion_ = version;
  targets_.clear();
  for (const AnimationTrack& track : clip_->tracks()) {
    const bool constant = std::all_of(track.keys.begin(), track.keys.end(),
                                      [&](const Keyframe& key) { return key.value == track.keys.front().value; });
    // One target is added per track, even when its path is not found, because ApplyPose pairs the
    // two lists by index.
    targets_.push_back({ResolvePath(transform(), track.path), constant});
  }
}

void Animator::ApplyPose() {
  if (!attached() || !clip_) return;
  ResolveTargets();
  const float t = static_cast<float>(time_);
  const std::vector<AnimationTrack>& tracks = clip_->tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    TrackTarget& target = targets_[i];
    if (!target.transform || track.keys.empty()) continue;
    const Vec3 value = target.constant ? track.keys.front().value : track.Evaluate(t, target.segment);
    // Setting an unchanged value would still report the object as moved to physics.
    switch (track.property) {
      case AnimatedProperty::Position:
        if (target.transform->localPosition() != value) target.transform->SetLocalPosition(value);
        break;
      case AnimatedProperty::Rotation:
        // The angles are converted again only when they differ from the last ones applied; posed
        // covers the first time, when there are no last ones.
        if (!target.posed || target.value != value) target.rotation = Euler(value);
        if (target.transform->localRotation() != target.rotation) target.transform->SetLocalRotation(target.rotation);
        break;
      case AnimatedProperty::Scale:
        if (target.transform->localScale() != value) target.transform->SetLocalScale(value);
        break;
    }
    target.posed = true;
    target.value = value;
  }
}

void Animator::Advance(float deltaSeconds) {
  if (!controller) return;
  // No state has been entered yet, or the controller was exchanged since, so the default state
  // takes over.
  if (state_.empty() || enteredWith_ != controller.get()) {
    auto clip = controller->Find(controller->defaultState());
    if (!clip) return;
    Enter(controller->defaultState(), std::move(clip), 0);
  }
  if (finished_) return;

  // Events may switch the state, deactivate the object or drop the controller.
  const std::shared_ptr<const AnimationClip> keepClip = clip_->events().empty() ? nullptr : clip_;
  const AnimationClip* const clip = clip_.get();
  std::shared_ptr<const Component> keepSelf;
  std::shared_ptr<const GameObject> keepObject;
  if (!clip->events().empty()) {
    keepSelf = shared_from_this();
    keepObject = gameObject().shared_from_this();
  }
  const std::uint64_t generation = generation_;
  const double length = clip->length();
  const double from = time_;
  const bool fromIncluded = timeIncluded_;
  // A negative speed holds the clock still instead of running it backwards.
  const double to = from + std::max(0.0, static_cast<double>(deltaSeconds) * speed);

  // A looping clip of zero length is treated as a single pass too, since the division by length
  // below needs a positive value.
  if (!clip->loop() || length <= 0) {
    time_ = std::min(to, length);
    timeIncluded_ = false;
    finished_ = to >= length;
    ApplyPose();
    RunEvents(*clip, from, time_, fromIncluded, generation);
    return;
  }

  // Each completed pass runs its events once more, the end of one pass before the start of the next.
  auto passes = static_cast<long long>(std::floor(to / length));
  // With length 2, a step from 1.5 to 4.5 gives 2 passes and a final time of 0.5. Events then run
  // from 1.5 to 2, once over the whole clip, and from 0 to 0.5.
  double final = to - static_cast<double>(passes) * length;
  // Rounding in the division can leave the rest at the full length or just below zero; both are
  // brought back into range.
  if (final >= length) {
    final -= length;
    ++passes;
  }
  final = std::max(final, 0.0);
  // Time and pose are stored before the events run, so a state entered by an event is not
  // overwritten afterwards.
  time_ = final;
  timeIncluded_ = false;
  ApplyPose();
  if (passes == 0) {
    RunEvents(*clip, from, final, fromIncluded, generation);
    return;
  }
  if (!RunEvents(*clip, from, length, fromIncluded, generation)) return;
  for (long long i = 1; i < passes; ++i)
    if (!RunEvents(*clip, 0, length, true, generation)) return;
  RunEvents(*clip, 0, final, true, generation);
}

bool Animator::RunEvents(const AnimationClip& clip, double from, double to, bool fromIncluded,
                         std::uint64_t generation) {
  for (const AnimationEvent& event : clip.events()) {
    const double t = event.time;
    if (t > to) break;
    // An event exactly at the start of the span already ran at the end of the previous one, unless
    // fromIncluded says otherwise.
    if (t < from || (t == from && !fromIncluded) || !event.action) continue;
    event.action(gameObject());
    // False tells Advance to drop the remaining passes, as they belong to a state that was left or
    // an animator that was switched off.
    if (generation_ != generation || !isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace platform
