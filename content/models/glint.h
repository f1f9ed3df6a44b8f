// The glint of a pickup: once a period a small white sparkle flashes on it and, if it turns,
// the look turns once about its own axis meanwhile, all keyed to the game's time.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"

namespace content {

class GlintClock;

enum class GlintMotion { Still, Turning };

// On the look. It has no frame call of its own: the scene's GlintClock poses every glint, and a
// still one only while it flashes, which keeps the frame's work for the pickups lying about small.
// Switched off, a glint holds its place in the period and goes on from there when switched on.
class Glint : public platform::Component {
public:
  // phase (0 to 1) is where in the period it starts; the sparkle is a child of the look made
  // with it, so it lives as long as the glint.
  Glint(platform::Transform& sparkle, float periodSeconds, float phase, GlintMotion motion, GlintClock& clock);

  void OnEnable() override;
  // Also on destruction: an object is switched off before it goes.
  void OnDisable() override;

private:
  friend class GlintClock;

  // Poses the look at game time `now`; returns the game time of its next change.
  double Pose(double now);

  platform::Transform* sparkle_;
  float period_;
  GlintMotion motion_;
  platform::Ref<GlintClock> clock_;
  // Seconds into the glint's own time: where it starts, then where it was switched off.
  double heldAt_;
  // Added to the game time, gives the glint's own time while it is on.
  double offset_ = 0;
  double wakeAt_ = 0;
  bool registered_ = false;
};

// How a pickup's sparkle looks and when it flashes.
struct Sparkle {
  platform::Vec3 at{0, 0, 0};  // in the look's box
  float size = 0;
  float periodSeconds = 0;
  // 0 to 1: where in the period this one starts, so that pickups side by side do not flash together.
  float phase = 0;
  GlintMotion motion = GlintMotion::Still;
};
// look is the object that turns; the sparkle goes into it.
void AddGlint(platform::GameObject& look, const Sparkle& glint);

}  // namespace content
