/*
 * Mirrors a GL buffer's bytes in CPU memory and compares each fill with that copy, so one write
 * from the first to the last differing byte brings the store up to date.
 */
#include "render/gl_stream_buffer.h"

#include <algorithm>

namespace render {
namespace {

// The smallest store, so a few growing frames at the start do not each reallocate.
constexpr std::size_t kFirstCapacity = 4096;

}  // namespace

ChangedBytes ChangedStretch(const std::vector<unsigned char>& before, const unsigned char* now, std::size_t bytes) {
  const std::size_t common = std::min(before.size(), bytes);
  const std::size_t first = static_cast<std::size_t>(
      std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(common), now).first - before.begin());
  // Also taken when the new data is empty or a shorter prefix of the old.
  if (first == bytes) return {bytes, bytes};
  if (bytes > before.size()) return {first, bytes};
  // Old 1 2 3 4 against new 1 9 3 4 gives [1, 2).
  std::size_t last = bytes;
  while (last > first && before[last - 1] == now[last - 1]) --last;
  return {first, last};
}

GlStreamBuffer::GlStreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &id_); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &id_); }

void GlStreamBuffer::Bind() const { glBindBuffer(target_, id_); }

void GlStreamBuffer::Fill(const void* data, std::size_t bytes) {
  const auto* from = static_cast<const unsigned char*>(data);
  const bool grows = bytes > capacity_;
  // glBufferData below leaves the new store's contents undefined; an empty copy makes all the data
  // count as changed.
  if (grows) held_.clear();
  const ChangedBytes changed = ChangedStretch(held_, from, bytes);
  // A buffer that keeps what it holds is not even bound: its vertex array reads it already.
  if (!grows && changed.first == changed.last) {
    // Forgets the tail of a shorter fill, so a longer one later writes it again.
    held_.resize(bytes);
    return;
  }
  Bind();
  if (grows) {
    // From 4096, 5000 bytes give 8192, but 10000 give exactly 10000.
    capacity_ = std::max(std::max(bytes, capacity_ * 2), kFirstCapacity);
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (changed.first < changed.last)
    glBufferSubData(target_, static_cast<GLintptr>(changed.first),
                    static_cast<GLsizeiptr>(changed.last - changed.first), from + changed.first);
  held_.resize(bytes);
  std::copy(from + changed.first, from + changed.last, held_.begin() + static_cast<std::ptrdiff_t>(changed.first));
}

}  // namespace render
