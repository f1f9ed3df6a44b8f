// A GL buffer refilled every frame. Its store is allocated once and grows by doubling, and of
// each frame's data only the stretch that differs from what the buffer already holds is written,
// so the driver is not handed (and made to keep) a fresh store per draw, and a frame that draws
// what the last one drew sends nothing.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace render {

class GlStreamBuffer {
public:
  explicit GlStreamBuffer(GLenum target);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer (for an element buffer, to the bound vertex array).
  void Bind() const;
  // Makes the store's start hold the bytes, growing it first if they do not fit. The buffer is
  // left bound when it was written to, and not bound at all when it already held them.
  void Fill(const void* data, std::size_t bytes);

private:
  GLenum target_;
  GLuint id_ = 0;
  std::size_t capacity_ = 0;
  // What the store holds from its start.
  std::vector<unsigned char> held_;
};

// The stretch [first, last) of `now` that differs from `before` (or lies beyond its end); empty
// (first == last) when the two are the same.
struct ChangedBytes {
  std::size_t first = 0;
  std::size_t last = 0;
};
ChangedBytes ChangedStretch(const std::vector<unsigned char>& before, const unsigned char* now, std::size_t bytes);

}  // namespace render
