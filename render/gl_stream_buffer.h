// A GL buffer refilled every frame. Its store is allocated once and grows by doubling, and each
// frame's data is written into it, so the driver is not handed (and made to keep) a fresh store
// per draw.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace render {

class GlStreamBuffer {
public:
  explicit GlStreamBuffer(GLenum target);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer (for an element buffer, to the bound vertex array).
  void Bind() const;
  // Binds the buffer and writes the bytes at its start, growing the store first if they do not fit.
  void Fill(const void* data, std::size_t bytes);

private:
  GLenum target_;
  GLuint id_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace render
