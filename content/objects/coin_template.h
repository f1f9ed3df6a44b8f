// The coin template: a pooled money pickup that falls where it is thrown, glitters while it
// lies, and starts its flight to the wallet at the end of its rise animation.
#pragma once

#include "platform/scene.h"

namespace content {

platform::Template CoinTemplate();

}  // namespace content
