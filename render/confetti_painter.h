// Confetti falling through a rectangle: small bright pieces, each with its own seeded start,
// drift and flutter (its width swinging as if it turned over), drawn as flat quads so the
// shower stays in the UI's one draw call.
#pragma once

#include "platform/ui.h"
#include "render/ui_draw_list.h"

namespace render {

inline constexpr int kConfettiPieces = 120;

// progress runs from 0 (every piece above the box) to 1 (every piece fallen out of it); pixel is
// the size of a canvas unit in pixels. Nothing is drawn outside (0, 1).
void PaintConfetti(const platform::Rect& box, float progress, float pixel, float alpha, UiDrawList& out);

}  // namespace render
