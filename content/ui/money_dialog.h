// The end-of-day money dialog, the last section of the results card: the offer in words, "collect
// it for a video" and "no thanks".
#pragma once

#include "platform/scene.h"

namespace content {

// Built switched off on canvas.
platform::GameObject& BuildMoneyDialog(platform::GameObject& canvas);

}  // namespace content
