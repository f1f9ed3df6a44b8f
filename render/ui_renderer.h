// Draws a UI draw list over the frame in one call, with the font atlas as its texture.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "render/gl_program.h"
#include "render/gl_stream_buffer.h"
#include "render/ui_draw_list.h"

namespace render {

class UiRenderer {
public:
  // font may be null: solid shapes then sample a one-texel white texture.
  static std::unique_ptr<UiRenderer> Create(const FontAtlas* font, std::string& error);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Returns the draw calls made.
  int Draw(const UiDrawList& list, int width, int height);

private:
  UiRenderer() = default;
  std::unique_ptr<GlProgram> program_;
  GLuint texture_ = 0;
  GLuint vertexArray_ = 0;
  std::unique_ptr<GlStreamBuffer> vertices_;
  std::unique_ptr<GlStreamBuffer> indices_;
};

}  // namespace render
