// PileBreakUp: how a garbage pile comes apart while the vacuum draws it in - its heap sinks and
// spreads into the patch while the loose top tumbles off toward the nozzle. Only a pose of the
// pile's look; where the pile goes and when it is gone the cleaning decides.
#pragma once

#include "platform/scene.h"

class PileBreakUp {
public:
  // Poses the "Heap" and "Loose" pivots under visual at done (0 whole, 1 broken up); a look
  // without them is left as it is.
  static void Pose(platform::Transform& visual, float done);
};
