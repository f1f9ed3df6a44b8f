#include "content/models/glint_clock.h"

#include <algorithm>

#include "platform/time.h"

namespace content {
namespace {

constexpr const char* kClockName = "GlintClock";

}  // namespace

GlintClock& GlintClock::Of(platform::Scene& scene) {
  // Only the roots: a search by name would walk the whole scene for every coin thrown.
  for (const auto& root : scene.roots())
    if (root->name == kClockName)
      if (auto* clock = root->GetComponent<GlintClock>()) return *clock;
  return scene.CreateObject(kClockName).AddComponent<GlintClock>();
}

void GlintClock::Register(Glint& glint) { glints_.push_back(&glint); }

// The order of the glints does not matter, so the last one takes the place of one that leaves.
void GlintClock::Unregister(Glint& glint) {
  const auto at = std::find(glints_.begin(), glints_.end(), &glint);
  if (at == glints_.end()) return;
  *at = glints_.back();
  glints_.pop_back();
}

void GlintClock::Update() {
  const double now = platform::Time::GameTime();
  // Posing switches nothing on or off, so the list holds still during the pass.
  for (Glint* glint : glints_)
    if (now >= glint->wakeAt_) glint->wakeAt_ = glint->Pose(now);
}

}  // namespace content
