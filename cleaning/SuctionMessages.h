// What the vacuum's suction does, published on platform::Channel for whoever shows it or
// collects what it reaches; the cleaning knows none of them.
#pragma once

#include "platform/scene.h"

// A pile starts flying into the nozzle; visual is the part of it that wobbles and breaks up.
struct PileDrawnIn {
  const platform::Transform& pile;
  platform::Transform* visual;
};

// A pile that was shaking in the suction is let go and wobbles to rest.
struct PileLetGo {
  platform::Transform& visual;
};

// Something tagged "Screw" entered the suction; center is the middle of the vacuum's reach.
struct ScrewReached {
  platform::GameObject& screw;
  platform::Vec3 center;
};
