// The blending for see-through drawing over the opaque frame.
#pragma once

#include <GLES3/gl3.h>

namespace render {

// Colour mixes by the source's alpha, while the frame's own alpha stays 1 (1 * a + 1 * (1 - a)):
// where the window or a WebGL canvas has an alpha channel, the desktop or the page behind it
// must not show through what was drawn see-through.
inline void BlendOverOpaque() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace render
