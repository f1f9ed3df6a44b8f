#include "render/gl_stream_buffer.h"

#include <algorithm>

namespace render {
namespace {

// The smallest store, so a few growing frames at the start do not each reallocate.
constexpr std::size_t kFirstCapacity = 4096;

}  // namespace

GlStreamBuffer::GlStreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &id_); }

void GlStreamBuffer::Bind() const { glBindBuffer(target_, id_); }

void GlStreamBuffer::Fill(const void* data, std::size_t bytes) {
  Bind();
  if (bytes > capacity_) {
    capacity_ = std::max(std::max(bytes, capacity_ * 2), kFirstCapacity);
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace render
