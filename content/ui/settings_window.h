// The settings window (music and effects switches, each an on and an off look) and the HUD
// button that opens it.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildSettingsWindow(platform::Scene& scene);

}  // namespace content
