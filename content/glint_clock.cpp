#include "content/glint_clock.h"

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

void GlintClock::Unregister(Glint& glint) {
  std::replace(glints_.begin(), glints_.end(), &glint, static_cast<Glint*>(nullptr));
  anyLeft_ = true;
}

void GlintClock::Update() {
  const double now = platform::Time::GameTime();
  // Posing registers and unregisters nothing, so the list holds still during the pass.
  for (Glint* glint : glints_)
    if (glint && now >= glint->wakeAt_) glint->wakeAt_ = glint->Pose(now);
  if (anyLeft_) {
    std::erase(glints_, nullptr);
    anyLeft_ = false;
  }
}

}  // namespace content
