// Triangles of the user interface in pixels (origin bottom-left, y up), drawn in one call in the
// order they were added. Text and flat shapes sample the font atlas (flat ones its full-coverage
// patch); rounded rectangles, shadows and icons are quads whose shape the fragment shader draws
// from a distance function, so their edges stay smooth at every size. Built on the CPU each frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/ui.h"
#include "render/text_layout.h"

namespace render {

// What the fragment shader draws on a quad; the values are the shader's.
enum class UiShape : int {
  Atlas = 0,  // the font atlas's coverage at uv
  RoundedRect = 1,
  Shadow = 2,
  Button = 3,
  Coin = 4,
  Screw = 5,
  Video = 6,
  Gear = 7,
  Lock = 8,
  Play = 9,
  Arrow = 10,
  Check = 11,
  Cross = 12,
  Rays = 13,
  Cleaner = 14,
  Bolt = 15,
  Target = 16,
  Bag = 17,
};

struct UiVertex {
  platform::Vec2 position;
  // Atlas coordinates, or for a drawn shape the point relative to the shape's centre in pixels.
  platform::Vec2 uv;
  platform::Color color;
  // For a drawn shape: its half width and half height, corner radius and edge softness, in pixels.
  platform::Vec4 shape{0, 0, 0, 0};
  float kind = 0;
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
  // radius is brought into [0, half the shorter side].
  void AddRoundedRect(const platform::Rect& box, float radius, platform::Color color,
                      UiShape look = UiShape::RoundedRect);
  // A soft shadow of a rounded rectangle, fading out over blur pixels each side of its edge.
  void AddShadow(const platform::Rect& box, float radius, float blur, platform::Color color);
  // Rays fanning out to the box's edges, stretched with it (an icon keeps its square).
  void AddRays(const platform::Rect& box, platform::Color color);
  // An icon fitted in the box, square, centred.
  void AddIcon(const platform::Rect& box, UiShape icon, platform::Color color);
  // Text in a thin dark outline, so that it reads over the scene as well as on panels.
  void AddText(std::string_view markup, const TextStyle& style, const platform::Rect& box);

  const FontAtlas* font() const { return font_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
  void AddQuad(const platform::Rect& box, platform::Vec2 uv0, platform::Vec2 uv1, platform::Color color);
  // A quad over quadBox on which the shader draws the shape of shapeBox.
  void AddShapeQuad(const platform::Rect& quadBox, const platform::Rect& shapeBox, platform::Vec2 radiusAndSoftness,
                    UiShape kind, platform::Color color);
  platform::Vec2 SolidUv() const;

  // A text as last laid out. A HUD's texts rarely change from frame to frame, and laying one out
  // (decoding, breaking lines, placing glyphs) costs more than adding its quads.
  struct LaidOutText {
    std::string markup;
    TextStyle style;
    platform::Rect box;
    std::vector<GlyphQuad> glyphs;
    bool taken = false;
  };
  const std::vector<GlyphQuad>& Layout(std::string_view markup, const TextStyle& style, const platform::Rect& box);

  const FontAtlas* font_;
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  // The texts of the list before the last Clear, and those of this one.
  std::vector<LaidOutText> previousTexts_;
  std::vector<LaidOutText> texts_;
  // Where the next text is looked for first: they come in the same order each frame.
  std::size_t nextPrevious_ = 0;
};

}  // namespace render
