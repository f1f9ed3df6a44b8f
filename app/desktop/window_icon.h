// The window's icon: the cleaner's face in its blue cap on an orange badge, drawn in code like
// the UI's badge (the same shapes as the UI shader's Cleaner icon and the web page's icon.svg).
#pragma once

#include <cstdint>
#include <vector>

namespace app {

// size × size pixels, rows from the top, each four bytes R, G, B, A; size is brought into 16..256.
std::vector<std::uint8_t> DrawWindowIcon(int size);

}  // namespace app
