// SuctionStream: the look of the vacuum drawing a pile in - a stream of garbage bits flying
// from the pile into the nozzle and the pile squashing and stretching as it goes. It only
// shows what the cleaning already does and changes nothing in it.
#pragma once

#include "platform/component.h"
#include "platform/particles.h"
#include "platform/tween.h"

class SuctionStream : public platform::Component {
public:
  // The stream of the vacuum worn now.
  static inline platform::Ref<SuctionStream> stream;

  // As long as a cleaned pile takes to fly into the nozzle.
  static constexpr float kSeconds = 0.5f;
  // The largest squash of a wobble, as a fraction of the pile's size.
  static constexpr float kWobble = 0.15f;

  platform::Ref<platform::ParticleSystem> particle;

  // The pile at pile starts flying in; visual is the part of it that wobbles.
  void DrawIn(const platform::Transform& pile, platform::Transform* visual);
  // Squash and stretch about restScale, dying away to exactly restScale after kSeconds; a
  // wobble still going on the same visual ends first.
  static platform::Tween Wobble(platform::Transform& visual, const platform::Vec3& restScale);

  void Awake() override;
  void Update() override;

private:
  float streaming_ = 0;
};
