// The screw pickup indicator beside the screw counter: it pops up with its rays for every
// screw gained and shrinks away when its show animation ends.
#pragma once

#include "platform/scene.h"

namespace content {

void BuildScrewIndicator(platform::GameObject& canvas);

}  // namespace content
