/*
 * Appends triangles to one vertex list and one index list. Each Add call numbers its corners from
 * the current vertex count, so glyphs, plain fills and shader-drawn shapes can be mixed freely.
 * Clear starts a new frame: besides emptying the lists it turns the finished frame's laid-out
 * texts into the pool that Layout reuses, so it belongs once between frames, before the first Add
 * call.
 */
#include "render/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {
namespace {

using platform::Rect;
using platform::Vec2;

constexpr float kPi = 3.14159265f;
constexpr int kStepsPerTurn = 64;
// The dark of text outlines: the panels' navy, deeper.
constexpr platform::Color kOutline{0.04f, 0.1f, 0.16f, 0.55f};

// Where a ray from the box's centre at the angle (clockwise from straight up) leaves the box.
Vec2 EdgePoint(const Rect& box, float angle) {
  const Vec2 direction(std::sin(angle), std::cos(angle));
  const Vec2 half = box.size() * 0.5f;
  // The ray meets the vertical sides at tx and the horizontal ones at ty, and the nearer hit is
  // the edge. For half sizes 50 and 20 at a quarter turn, tx is 50 and ty infinite, so the point
  // lies 50 to the right of the centre. A direction of length 1 cannot make both infinite.
  const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
  const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
  return box.center() + direction * std::min(tx, ty);
}

}  // namespace

void UiDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  // The swap comes before the clear: texts_ then holds the older pool, and that is what gets
  // dropped.
  previousTexts_.swap(texts_);
  texts_.clear();
  nextPrevious_ = 0;
}

// The returned reference points into texts_ and holds only until the next Layout or Clear.
const std::vector<GlyphQuad>& UiDrawList::Layout(std::string_view markup, const TextStyle& style, const Rect& box) {
  const auto same = [&](const LaidOutText& text) {
    return !text.taken && text.style.pixelSize == style.pixelSize && text.style.color == style.color &&
           text.style.alignment == style.alignment && text.style.face == style.face && text.box.min == box.min &&
           text.box.max == box.max && text.markup == markup;
  };
  const std::size_t count = previousTexts_.size();
  for (std::size_t n = 0; n < count; ++n) {
    // The search starts at the expected place and wraps round. If one text has gone since the last
    // frame, its successor is found one step further on and the cursor moves past it; a new text
    // matches nothing and leaves the cursor where it was.
    LaidOutText& kept = previousTexts_[(nextPrevious_ + n) % count];
    if (!same(kept)) continue;
    // The mark stops a second identical text from matching an entry whose glyphs have been moved
    // out.
    kept.taken = true;
    nextPrevious_ = (nextPrevious_ + n + 1) % count;
    texts_.push_back(std::move(kept));
    texts_.back().taken = false;
    return texts_.back().glyphs;
  }
  texts_.push_back({std::string(markup), style, box, LayoutText(*font_, markup, style, box)});
  return texts_.back().glyphs;
}

Vec2 UiDrawList::SolidUv() const { return font_ ? font_->solidUv() : Vec2(0, 0); }

void UiDrawList::AddQuad(const Rect& box, Vec2 uv0, Vec2 uv1, platform::Color color) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({box.min, uv0, color});
  vertices_.push_back({{box.max.x, box.min.y}, {uv1.x, uv0.y}, color});
  vertices_.push_back({box.max, uv1, color});
  vertices_.push_back({{box.min.x, box.max.y}, {uv0.x, uv1.y}, color});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiDrawList::AddRect(const Rect& box, platform::Color color) {
  if (box.width() <= 0 || box.height() <= 0) return;
  AddQuad(box, SolidUv(), SolidUv(), color);
}

void UiDrawList::AddRadialFill(const Rect& box, float fraction, platform::Color color) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= 0 || box.width() <= 0 || box.height() <= 0) return;
  // Samples at the box's corners as well as at even steps keep the edge straight.
  std::vector<float> angles;
  const float end = 2 * kPi * fraction;
  // A quarter fill takes 16 steps, hence 17 angles; on a square the corner at 45 degrees makes 18,
  // which give 17 triangles.
  const int steps = std::max(1, static_cast<int>(std::ceil(kStepsPerTurn * fraction)));
  for (int i = 0; i <= steps; ++i) angles.push_back(end * static_cast<float>(i) / static_cast<float>(steps));
  const Vec2 half = box.size() * 0.5f;
  // x comes first because the angle is measured from straight up, not from the x axis.
  const float cornerAngle = std::atan2(half.x, half.y);
  for (float corner : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle})
    if (corner < end) angles.push_back(corner);
  // The corners were appended last, and the fan below joins neighbours in the list.
  std::sort(angles.begin(), angles.end());

  const auto centre = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({box.center(), SolidUv(), color});
  for (float angle : angles) vertices_.push_back({EdgePoint(box, angle), SolidUv(), color});
  for (std::uint32_t i = 1; i < angles.size(); ++i)
    indices_.insert(indices_.end(), {centre, centre + i, centre + i + 1});
}

void UiDrawList::AddCircle(Vec2 centre, float radius, platform::Color color) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({centre, SolidUv(), color});
  constexpr int kSides = 40;
  // The last rim point repeats the first, so the fan closes without wrapping its indices.
  for (int i = 0; i <= kSides; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kSides;
    vertices_.push_back({centre + radius * Vec2(std::sin(angle), std::cos(angle)), SolidUv(), color});
  }
  for (std::uint32_t i = 1; i <= kSides; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
}

void UiDrawList::AddShapeQuad(const Rect& quadBox, const Rect& shapeBox, Vec2 radiusAndSoftness, UiShape kind,
                              platform::Color color) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const Vec2 centre = shapeBox.center();
  const platform::Vec4 shape(shapeBox.size() * 0.5f, radiusAndSoftness);
  const float k = static_cast<float>(kind);
  // Interpolated over the quad, uv gives a pixel's offset from the shape's centre. A 100 by 40
  // shape with half a pixel of margin runs from (-50.5, -20.5) to (50.5, 20.5), while shape keeps
  // the half sizes 50 and 20.
  vertices_.push_back({quadBox.min, quadBox.min - centre, color, shape, k});
  vertices_.push_back({{quadBox.max.x, quadBox.min.y}, Vec2(quadBox.max.x, quadBox.min.y) - centre, color, shape, k});
  vertices_.push_back({quadBox.max, quadBox.max - centre, color, shape, k});
  vertices_.push_back({{quadBox.min.x, quadBox.max.y}, Vec2(quadBox.min.x, quadBox.max.y) - centre, color, shape, k});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiDrawList::AddRoundedRect(const Rect& box, float radius, platform::Color color, UiShape look) {
  if (box.width() <= 0 || box.height() <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(box.width(), box.height()) * 0.5f);
  // Half a pixel of margin leaves room for the anti-aliased edge.
  const Rect quad{box.min - Vec2(0.5f), box.max + Vec2(0.5f)};
  AddShapeQuad(quad, box, {radius, 0}, look, color);
}

void UiDrawList::AddShadow(const Rect& box, float radius, float blur, platform::Color color) {
  if (box.width() <= 0 || box.height() <= 0 || blur <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(box.width(), box.height()) * 0.5f);
  // The quad grows by blur on each side to hold the fade; the shape itself stays the size of box.
  AddShapeQuad({box.min - Vec2(blur), box.max + Vec2(blur)}, box, {radius, blur}, UiShape::Shadow, color);
}

void UiDrawList::AddRays(const Rect& box, platform::Color color) {
  if (box.width() <= 0 || box.height() <= 0) return;
  AddShapeQuad(box, box, {0, 0}, UiShape::Rays, color);
}

void UiDrawList::AddIcon(const Rect& box, UiShape icon, platform::Color color) {
  const float side = std::min(box.width(), box.height());
  if (side <= 0) return;
  const Vec2 half(side * 0.5f);
  const Rect square{box.center() - half, box.center() + half};
  AddShapeQuad(square, square, {0, 0}, icon, color);
}

void UiDrawList::AddText(std::string_view markup, const TextStyle& style, const Rect& box) {
  if (!font_ || style.pixelSize <= 0) return;
  const std::vector<GlyphQuad>& glyphs = Layout(markup, style, box);
  // Four copies a little way out diagonally, in dark under the glyphs, make the outline: as
  // round as eight at this width, for half the triangles.
  const float width = std::max(1.0f, style.pixelSize * 0.04f);
  const Vec2 offsets[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const Vec2 offset : offsets) {
    for (const GlyphQuad& quad : glyphs) {
      // The glyph's alpha is a factor here, so the outline fades with its text.
      const platform::Color outline{kOutline.r, kOutline.g, kOutline.b, kOutline.a * quad.color.a};
      const Vec2 shift = offset * width;
      AddQuad({quad.box.min + shift, quad.box.max + shift}, quad.uv0, quad.uv1, outline);
    }
  }
  // The faces go on after all the outlines, so no letter is darkened by its neighbour's outline.
  for (const GlyphQuad& quad : glyphs) AddQuad(quad.box, quad.uv0, quad.uv1, quad.color);
}

}  // namespace render
