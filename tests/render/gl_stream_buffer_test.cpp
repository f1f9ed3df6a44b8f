/*
 * Checks which stretch of bytes render::ChangedStretch reports between a buffer's earlier contents
 * and its new ones. Each row of a table gives both as short strings with the bounds expected, and
 * one loop runs them all.
 */
#include "render/gl_stream_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Whatever is left out of the stretch must already be in the buffer as the new data has it.
TEST(GlStreamBufferChangedStretchTest, CoversEveryByteThatDiffers) {
  const struct {
    const char* name;
    std::string before;
    std::string now;
    // An inclusive start and an exclusive end: "abcdef" to "aXcdYf" differs at 1 and 4, giving 1
    // and 5. When nothing needs writing both equal the new size.
    std::size_t first;
    std::size_t last;
  } cases[] = {
      {"the same", "abcdef", "abcdef", 6, 6},
      {"nothing before", "", "abc", 0, 3},
      {"nothing now", "abc", "", 0, 0},
      {"one in the middle", "abcdef", "abXdef", 2, 3},
      {"the first and the last", "abcdef", "Xbcdeg", 0, 6},
      {"two apart", "abcdef", "aXcdYf", 1, 5},
      {"grown", "abc", "abcdef", 3, 6},
      {"grown and changed", "abc", "aXcdef", 1, 6},
      {"shrunk", "abcdef", "abc", 3, 3},
      {"shrunk and changed", "abcdef", "aXc", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> before = Bytes(c.before);
    const std::vector<unsigned char> now = Bytes(c.now);
    const render::ChangedBytes changed = render::ChangedStretch(before, now.data(), now.size());
    EXPECT_EQ(changed.first, c.first);
    EXPECT_EQ(changed.last, c.last);
  }
}

}  // namespace
