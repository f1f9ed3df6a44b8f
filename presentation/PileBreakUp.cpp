/*
 * Computes the pose from the progress alone and keeps no state, so frames may be skipped and the
 * same done gives the same look.
 */
#include "presentation/PileBreakUp.h"

#include <algorithm>

namespace {

constexpr float kSink = 0.25f;
constexpr float kFlatten = 0.55f;
constexpr float kSpread = 0.15f;
constexpr float kTopLift = 0.4f;
constexpr float kTopTumble = 70;

}  // namespace

void PileBreakUp::Pose(platform::Transform& visual, float done) {
  done = std::clamp(done, 0.0f, 1.0f);
  // Slow at first, so the pile still reads whole as the pull starts.
  const float eased = done * done;
  if (platform::Transform* heap = visual.Find("Heap")) {
    heap->SetLocalPosition({0, -kSink * eased, 0});
    // Halfway, eased is 0.25, so the heap is 1 - 0.55 * 0.25 = 0.8625 high and 1.0375 wide.
    heap->SetLocalScale({1 + kSpread * eased, 1 - kFlatten * eased, 1 + kSpread * eased});
  }
  if (platform::Transform* loose = visual.Find("Loose")) {
    // Uses done, not eased, so the top leads the heap: halfway it has already turned 35 degrees.
    loose->SetLocalPosition({kSpread * done, kTopLift * done, 0});
    loose->SetLocalEulerAngles({0, 0, kTopTumble * done});
  }
}
