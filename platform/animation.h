// Animation: keyframed clips with timed events, controllers that name an object's states,
// and the Animator component that plays one state at a time.
//
//   AnimationClip open("GarbageCart_Open", 0.5f, /*loop=*/false);
//   open.AddKey("Lid", AnimatedProperty::Rotation, 0, {0, 0, 0});
//   open.AddKey("Lid", AnimatedProperty::Rotation, 0.5f, {-90, 0, 0});
//   open.AddEvent(open.length(), [](GameObject& cart) { ... });   // the end of the state
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState("GarbageCart_Open", std::move(open));
//   cart.AddComponent<Animator>().controller = controller;
//   animator.Play("GarbageCart_Open");   // again while it runs: keeps running
//
// The engine advances every enabled animator on an active object once per frame, after the
// timed routines, by the frame's game time times `speed`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

enum class AnimatedProperty { Position, Rotation, Scale };

struct Keyframe {
  float time;
  // Local position, local Euler angles in degrees, or local scale.
  Vec3 value;
};

// The keys of one local property of one object; values are interpolated linearly and held
// before the first and after the last key.
struct AnimationTrack {
  // "" is the animated object itself; "Body/Arm" names a descendant child by child.
  std::string path;
  AnimatedProperty property;
  std::vector<Keyframe> keys;
  Vec3 Evaluate(float time) const;
  // The same, starting the search from the pair of keys `segment` names and leaving there the
  // pair the time fell between: a clip played forward finds its keys at once.
  Vec3 Evaluate(float time, std::size_t& segment) const;
};

struct AnimationEvent {
  float time;
  std::function<void(GameObject& animatedObject)> action;
};

class AnimationClip {
public:
  AnimationClip(std::string name, float length, bool loop);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  AnimationClip& AddKey(const std::string& path, AnimatedProperty property, float time, const Vec3& value);
  // The time is clamped to [0, length]; an event at `length` is the end-of-state event.
  AnimationClip& AddEvent(float time, std::function<void(GameObject& animatedObject)> action);

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // In time order; events at the same time in the order they were added.
  const std::vector<AnimationEvent>& events() const { return events_; }

private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

// A named set of states, each playing a clip; one controller may serve many objects.
class AnimatorController {
public:
  // The first state added is the default state until SetDefaultState names another.
  void AddState(const std::string& state, AnimationClip clip);
  void SetDefaultState(const std::string& state) { defaultState_ = state; }
  const std::string& defaultState() const { return defaultState_; }
  // nullptr when there is no such state.
  std::shared_ptr<const AnimationClip> Find(const std::string& state) const;

private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> states_;
  std::string defaultState_;
};

class Animator : public Component {
public:
  // The controller's default state is entered at the first frame, unless Play came first.
  std::shared_ptr<const AnimatorController> controller;
  // Playback speed; 0 holds the state where it is, negative counts as 0.
  float speed = 1;

  // Switches to the state and starts it at time 0, posing the object there at once. The
  // current state keeps running, unless it is a state that has played to its end: that
  // one starts again. An unknown state writes a log line and changes nothing.
  void Play(const std::string& state);
  // Starts the state at normalizedTime x its length even if it is the current one;
  // events from that time on run in this pass.
  void Play(const std::string& state, float normalizedTime);

  // Empty until a state has been entered.
  const std::string& CurrentStateName() const { return state_; }
  // Seconds into the current pass of the state.
  float CurrentStateTime() const { return static_cast<float>(time_); }
  // The state is current and has not played to its end (looping states never end).
  bool IsPlaying(const std::string& state) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  friend class AnimationSystem;
  void Advance(float deltaSeconds);
  void Enter(const std::string& state, std::shared_ptr<const AnimationClip> clip, double startTime);
  void ApplyPose();
  // Finds each track's object again when the state or the hierarchy changed since (an object
  // made, re-parented, given a component or destroyed; a renamed object is not noticed).
  void ResolveTargets();
  // Runs the events in [from, to] (or (from, to]); false once an event switched the state
  // or the animator off, which ends this advance.
  bool RunEvents(const AnimationClip& clip, double from, double to, bool fromIncluded, std::uint64_t generation);

  // What a track last posed, so that an unchanged rotation is not converted again each frame.
  struct TrackTarget {
    Transform* transform = nullptr;
    bool constant = false;  // every key holds the same value
    std::size_t segment = 0;
    bool posed = false;
    Vec3 value{0};
    Quat rotation{1, 0, 0, 0};
  };

  std::string state_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<TrackTarget> targets_;
  std::uint64_t targetsVersion_ = 0;  // hierarchy version the targets were found at; 0 = not yet
  const AnimatorController* enteredWith_ = nullptr;
  double time_ = 0;
  // Events at exactly time_ are still due (the pass has just begun there).
  bool timeIncluded_ = true;
  bool finished_ = false;
  // Counts state entries, so an advance notices that an event switched the state.
  std::uint64_t generation_ = 0;
};

}  // namespace platform
