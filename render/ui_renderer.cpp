/*
 * Uploads a draw list and draws it with one indexed call. Create does the one-time work of
 * building the program, loading the texture and recording the vertex layout in a vertex array;
 * Draw then refills the two buffers and sets the state it needs. All of it, the destructor
 * included, needs the GL context to be current. Draw leaves blending on and depth testing and
 * culling off, so a pass that follows must set its own.
 */
#include "render/ui_renderer.h"

#include <cstddef>

#include "render/gl_blend.h"
#include "render/shaders.h"

namespace render {

std::unique_ptr<UiRenderer> UiRenderer::Create(const FontAtlas* font, std::string& error) {
  std::unique_ptr<UiRenderer> r(new UiRenderer());
  r->program_ = GlProgram::Start("ui", shaders::kUiVertex, shaders::kUiFragment);
  // On failure the half-built renderer is destroyed on return; its texture and vertex array are
  // still 0, which GL ignores on deletion.
  if (!r->program_->Finish(error)) return nullptr;
  // The atlas is always on the first unit.
  glUseProgram(r->program_->id());
  glUniform1i(r->program_->Uniform("uAtlas"), 0);
  glUseProgram(0);

  glGenTextures(1, &r->texture_);
  glBindTexture(GL_TEXTURE_2D, r->texture_);
  // Rows of one-byte texels are read as tightly packed; GL's default alignment of 4 would take a
  // width of 510 as 512 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::uint8_t white = 255;
  if (font)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->width(), font->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font->pixels().data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
  // No mipmaps are uploaded, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &r->vertexArray_);
  glBindVertexArray(r->vertexArray_);
  r->vertices_ = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
  // An attribute pointer records the array buffer bound when it is set, so this must come before
  // the calls below.
  r->vertices_->Bind();
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, shape)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, kind)));
  r->indices_ = std::make_unique<GlStreamBuffer>(GL_ELEMENT_ARRAY_BUFFER);
  // The index buffer's binding is part of the bound vertex array, so it is made before that array
  // is unbound.
  r->indices_->Bind();
  glBindVertexArray(0);
  return r;
}

UiRenderer::~UiRenderer() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &texture_);
}

int UiRenderer::Draw(const UiDrawList& list, int width, int height) {
  if (list.indices().empty()) return 0;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  // Quads wind one way and the fans of circles and radial fills the other, so culling would drop
  // one or the other.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  BlendOverOpaque();
  glUseProgram(program_->id());
  glUniform2f(program_->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Bound before the fills, so that an index buffer bound meanwhile lands in this vertex array and
  // not in another.
  glBindVertexArray(vertexArray_);
  vertices_->Fill(list.vertices().data(), list.vertices().size() * sizeof(UiVertex));
  indices_->Fill(list.indices().data(), list.indices().size() * sizeof(std::uint32_t));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices().size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  return 1;
}

}  // namespace render
