/*
 * Shows suction in answer to two messages. A pile drawn in starts the particles, the whoosh and a
 * wobble that also breaks the pile up; a pile let go only wobbles. Update moves the wobbles on and
 * ends the stream with a pop. Alongside, a running count of game time spent drawing is kept, which
 * passes from one instance to the next.
 */
#include "presentation/SuctionStream.h"

#include <algorithm>
#include <cmath>

#include "cleaning/SuctionMessages.h"
#include "platform/time.h"
#include "presentation/PileBreakUp.h"
#include "presentation/SoundManeger.h"

namespace {

constexpr float kWobbles = 3;
constexpr float kTwoPi = 6.2831853f;
// Bits lift off the top of the pile rather than out of the ground.
constexpr float kLift = 0.3f;

}  // namespace

void SuctionStream::Awake() {
  // The count must be copied before the shared reference is overwritten, or the replaced stream's
  // total would be lost.
  if (stream) {
    drawingSeconds_ = stream->drawingSeconds_;
    drawingUntil_ = stream->drawingUntil_;
  }
  stream = this;
  // Only the stream of the vacuum worn now shows the suction; one being replaced stays still.
  drawnIn_ = platform::Channel<PileDrawnIn>::Subscribe([this](const PileDrawnIn& drawn) {
    if (stream.get() == this) DrawIn(drawn.pile, drawn.visual);
  });
  letGo_ = platform::Channel<PileLetGo>::Subscribe([this](const PileLetGo& letGo) {
    if (stream.get() == this) Wobble(letGo.visual, platform::Vec3(1, 1, 1));
  });
}

double SuctionStream::DrawingSeconds() const {
  return drawingSeconds_ - std::max(0.0, drawingUntil_ - platform::Time::GameTime());
}

void SuctionStream::DrawIn(const platform::Transform& pile, platform::Transform* visual) {
  streaming_ = kSeconds;
  const double now = platform::Time::GameTime();
  // Adds only the time not yet counted. A pile at 10.0 adds 0.5 and runs to 10.5; another at 10.2
  // adds 10.7 - 10.5 = 0.2, making 0.7 in all.
  drawingSeconds_ += now + kSeconds - std::max(now, drawingUntil_);
  drawingUntil_ = now + kSeconds;
  if (particle) {
    particle->inflowFrom = pile.position() + platform::Vec3(0, kLift, 0);
    particle->Play();
  }
  if (visual) {
    // Wobble comes first because it makes the slot, with breaking cleared, that the loop then
    // marks. If the pile is already wobbling, the squashed scale passed here is ignored in favour
    // of the slot's rest scale.
    Wobble(*visual, visual->localScale());
    for (std::size_t i = 0; i < wobblingCount_; ++i)
      if (wobbling_[i].visual.get() == &visual->gameObject) wobbling_[i].breaking = true;
  }
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlaySuction(SoundManeger::Maneger->CollectGatbage);
}

void SuctionStream::Wobble(platform::Transform& visual, const platform::Vec3& restScale) {
  const auto begin = wobbling_.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(wobblingCount_);
  auto slot = std::find_if(begin, end, [&](const Wobbling& w) { return w.visual.get() == &visual.gameObject; });
  if (slot == end) {
    if (wobblingCount_ < kMostWobbling) {
      slot = end;
      ++wobblingCount_;
    } else {
      slot = std::max_element(begin, end, [](const Wobbling& a, const Wobbling& b) { return a.elapsed < b.elapsed; });
      // The evicted visual gets its rest scale back, as nothing will move it any more and it would
      // stay squashed.
      if (platform::GameObject* oldest = slot->visual.get()) oldest->transform.SetLocalScale(slot->restScale);
    }
    slot->visual = &visual.gameObject;
    slot->restScale = restScale;
    slot->breaking = false;
  }
  slot->elapsed = 0;
}

void SuctionStream::MoveWobbles(float seconds) {
  for (std::size_t i = 0; i < wobblingCount_;) {
    Wobbling& w = wobbling_[i];
    platform::GameObject* visual = w.visual.get();
    w.elapsed += seconds;
    if (visual) {
      const float done = std::min(w.elapsed / kSeconds, 1.0f);
      // Three full swings that fade out: at done 1/12 the sine is 1 and squash is 0.15 * 11/12 =
      // 0.1375, wider by that much and lower by the same.
      const float squash = kWobble * (1 - done) * std::sin(kTwoPi * kWobbles * done);
      visual->transform.SetLocalScale(done < 1 ? w.restScale * platform::Vec3(1 + squash, 1 - squash, 1 + squash)
                                               : w.restScale);
      if (w.breaking) PileBreakUp::Pose(visual->transform, done);
    }
    if (visual && w.elapsed < kSeconds) {
      ++i;
      continue;
    }
    // The last wobble fills the gap, so i stays put to visit it next. The freed slot is cleared to
    // drop its reference.
    w = std::move(wobbling_[--wobblingCount_]);
    wobbling_[wobblingCount_] = {};
  }
}

void SuctionStream::Update() {
  if (wobblingCount_ > 0) MoveWobbles(platform::Time::DeltaTime());
  // A pile drawn in during the stream sets streaming_ back to kSeconds, so overlapping flights end
  // in one pop.
  if (streaming_ <= 0) return;
  streaming_ -= platform::Time::DeltaTime();
  if (streaming_ > 0) return;
  // The pile is in: the stream ends with a pop.
  if (particle) particle->Stop();
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlaySuction(SoundManeger::Maneger->Pop);
}
