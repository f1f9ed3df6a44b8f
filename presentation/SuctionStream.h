// SuctionStream: the look of the vacuum drawing a pile in - a stream of garbage bits flying
// from the pile into the nozzle, the pile squashing and stretching as it goes, a whoosh and a
// pop. It only shows what the cleaning already does and changes nothing in it. The wobbles
// are kept in a fixed pool moved on here, so that cleaning allocates nothing for them. It
// follows the suction through its messages, so the cleaning does not know it.
#pragma once

#include <array>

#include "platform/channel.h"
#include "platform/component.h"
#include "platform/particles.h"

class SuctionStream : public platform::Component {
public:
  // The stream of the vacuum worn now.
  static inline platform::Ref<SuctionStream> stream;

  // As long as a cleaned pile takes to fly into the nozzle.
  static constexpr float kSeconds = 0.5f;
  // The largest squash of a wobble, as a fraction of the pile's size.
  static constexpr float kWobble = 0.15f;
  // Piles wobbling at once; a further one ends the oldest wobble.
  static constexpr std::size_t kMostWobbling = 8;

  platform::Ref<platform::ParticleSystem> particle;

  // The pile at pile starts flying in; visual is the part of it that wobbles and breaks up.
  void DrawIn(const platform::Transform& pile, platform::Transform* visual);
  // Squash and stretch about restScale, dying away to exactly restScale after kSeconds; a
  // wobble going on the same visual starts again, keeping its rest scale.
  void Wobble(platform::Transform& visual, const platform::Vec3& restScale);

  // Game seconds in which a pile was flying in since this scene's first stream (overlapping
  // flights count once); a new vacuum model's stream carries on the count of the one it replaces.
  double DrawingSeconds() const;

  void Awake() override;
  void Update() override;

private:
  struct Wobbling {
    platform::Ref<platform::GameObject> visual;
    platform::Vec3 restScale{1, 1, 1};
    float elapsed = 0;
    // Drawn in, not only let go: it comes apart as it wobbles.
    bool breaking = false;
  };
  void MoveWobbles(float seconds);

  platform::Subscription drawnIn_;
  platform::Subscription letGo_;

  float streaming_ = 0;
  // The count runs ahead to the end of the flight under way, which ends at drawingUntil_.
  double drawingSeconds_ = 0;
  double drawingUntil_ = 0;
  std::array<Wobbling, kMostWobbling> wobbling_;
  std::size_t wobblingCount_ = 0;
};
