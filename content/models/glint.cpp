#include "content/models/glint.h"

#include <cmath>

#include "content/models/glint_clock.h"
#include "content/models/shapes.h"
#include "platform/time.h"

namespace content {
namespace {

constexpr platform::Color kSparkle{1, 1, 1, 1};
// The flash takes this part of the period: out of nothing, to full size and back.
constexpr float kFlashStart = 0.7f;
constexpr float kFlashLength = 0.18f;

// The sparkle's size at a point of the period (0 to 1).
float SparkleScale(float part) {
  constexpr float kHalf = kFlashLength * 0.5f;
  const float intoFlash = part - kFlashStart;
  if (intoFlash <= 0 || intoFlash >= kFlashLength) return 0;
  return intoFlash < kHalf ? intoFlash / kHalf : (kFlashLength - intoFlash) / kHalf;
}

}  // namespace

Glint::Glint(platform::Transform& sparkle, float periodSeconds, float phase, GlintMotion motion, GlintClock& clock)
    : sparkle_(&sparkle),
      period_(periodSeconds),
      motion_(motion),
      clock_(&clock),
      heldAt_(static_cast<double>(phase - std::floor(phase)) * periodSeconds) {}

double Glint::Pose(double now) {
  const double periods = (now + offset_) / period_;
  const float part = static_cast<float>(periods - std::floor(periods));
  const float size = SparkleScale(part);
  if (const platform::Vec3 scale(size); sparkle_->localScale() != scale) sparkle_->SetLocalScale(scale);
  if (motion_ == GlintMotion::Turning) {
    const platform::Quat turn = platform::Euler({0, 360 * part, 0});
    if (transform().localRotation() != turn) transform().SetLocalRotation(turn);
    return now;
  }
  if (size > 0) return now;
  // Still and out of sight: nothing changes until the next flash begins.
  const float wait = part < kFlashStart ? kFlashStart - part : 1 - part + kFlashStart;
  return now + static_cast<double>(wait) * period_;
}

void Glint::OnEnable() {
  GlintClock* clock = clock_.get();
  if (!clock || registered_) return;
  const double now = platform::Time::GameTime();
  offset_ = heldAt_ - now;
  clock->Register(*this);
  registered_ = true;
  wakeAt_ = Pose(now);
}

void Glint::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  heldAt_ = platform::Time::GameTime() + offset_;
  if (GlintClock* clock = clock_.get()) clock->Unregister(*this);
}

void AddGlint(platform::GameObject& look, const Sparkle& glint) {
  platform::GameObject& sparkle = look.scene()->CreateObject("Sparkle", &look.transform);
  sparkle.transform.SetLocalPosition(glint.at);
  sparkle.transform.SetLocalScale({0, 0, 0});
  // Three thin bars across each other read as a star from any side.
  const float thin = glint.size * 0.2f;
  for (const platform::Vec3& size : {platform::Vec3{glint.size, thin, thin}, platform::Vec3{thin, glint.size, thin},
                                     platform::Vec3{thin, thin, glint.size}})
    AddDetail(sparkle, "Ray", platform::MeshShape::Cube, size, kSparkle);
  look.AddComponent<Glint>(sparkle.transform, glint.periodSeconds, glint.phase, glint.motion,
                           GlintClock::Of(*look.scene()));
}

}  // namespace content
