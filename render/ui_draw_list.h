// Triangles of the user interface in pixels (origin bottom-left, y up), all textured from the
// font atlas: solid shapes sample its full-coverage patch. Built on the CPU each frame and
// drawn in one call, in the order they were added.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/ui.h"
#include "render/text_layout.h"

namespace render {

struct UiVertex {
  platform::Vec2 position;
  platform::Vec2 uv;
  platform::Color color;
};

class UiDrawList {
public:
  // Without a font, text is left out and solid shapes sample texel (0, 0) of a white texture.
  explicit UiDrawList(const FontAtlas* font) : font_(font) {}

  void Clear();
  void AddRect(const platform::Rect& box, platform::Color color);
  // The part of box shown by a radial fill: clockwise from the top, fraction in [0, 1].
  void AddRadialFill(const platform::Rect& box, float fraction, platform::Color color);
  void AddCircle(platform::Vec2 centre, float radius, platform::Color color);
  void AddText(std::string_view markup, const TextStyle& style, const platform::Rect& box);

  const FontAtlas* font() const { return font_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
  void AddQuad(const platform::Rect& box, platform::Vec2 uv0, platform::Vec2 uv1, platform::Color color);
  platform::Vec2 SolidUv() const;

  const FontAtlas* font_;
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace render
