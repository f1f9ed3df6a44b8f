// Paints the switched-on canvases of the world into a UI draw list, back to front in the UI
// system's drawing order: images as coloured rectangles (filled ones cut to their fill),
// texts with their colour markup, and a held button's graphic darkened.
#pragma once

#include "engine/ui_system.h"
#include "render/ui_draw_list.h"

namespace render {

// Titles and numbers (texts of this font size and up) take the display face; labels and running
// text keep the body face, which reads better small.
inline constexpr int kDisplayFaceMinFontSize = 38;

// How much of its colour a held button's graphic keeps.
inline constexpr float kPressedShade = 0.72f;

void PaintUi(const platform::UiSystem& ui, UiDrawList& out);

}  // namespace render
