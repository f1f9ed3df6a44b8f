// Writing RGBA images (rows from the top) as PNG files, for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// False when the pixels do not match the size or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace render
