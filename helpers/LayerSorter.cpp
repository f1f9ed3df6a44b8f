/*
 * Turns one coordinate of the renderer's bounds, or of the object's own position, into a sorting
 * order. A countdown shared by Start and LateUpdate limits this to about once per _updateFrequency
 * seconds; at its default of zero, the first call sorts at once.
 */
#include "helpers/LayerSorter.h"

#include <cmath>
#include <limits>

#include "platform/time.h"

void LayerSorter::Awake() { _renderer = gameObject().GetComponent<platform::MeshRenderer>(); }

void LayerSorter::Start() {
  UpdateSortOrder();
  if (_runOnlyOnce) SetEnabled(false);
}

void LayerSorter::LateUpdate() { UpdateSortOrder(); }

int LayerSorter::OrderFor(float measured, int originOrder, float precision, int offset) {
  // A larger coordinate gives a smaller order: with origin 2, precision 0.5 and offset 0, 1.5
  // gives 2 - 3 = -1, and -1.5 gives 5.
  const float order = static_cast<float>(originOrder) - measured / precision + static_cast<float>(offset);
  // 2^31 is exactly representable; anything at or beyond it does not fit an int.
  constexpr float kLimit = 2147483648.0f;
  // Tested before the cast, because converting a float outside int's range is undefined. The lower
  // test is strict since -2^31 itself fits.
  if (!std::isfinite(order) || order >= kLimit || order < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(order);
}

void LayerSorter::UpdateSortOrder() {
  _timeLeft = _timeLeft - platform::Time::DeltaTime();
  if (_timeLeft > 0) return;
  _timeLeft = _updateFrequency;
  if (!_renderer) return;
  const platform::Bounds box = _renderer->bounds();
  const platform::Vec3 c = box.center;
  const platform::Vec3 half = box.extents();
  platform::Vec2 point;
  switch (_sortingSelector) {
    case SortingOrigin::Bottom:
      point = {c.x, c.y - half.y};
      break;
    case SortingOrigin::Top:
      point = {c.x, c.y + half.y};
      break;
    case SortingOrigin::Left:
      point = {c.x - half.x, c.y};
      break;
    case SortingOrigin::Right:
      point = {c.x + half.x, c.y};
      break;
    default: {
      const platform::Vec3 p = transform().position();
      point = {p.x, p.y};
    }
  }
  const float v = _sortingAxis != SortingAxis::X ? point.y : point.x;
  _renderer->sortingOrder = OrderFor(v, _originOrder, _precision, _offset);
  if (isCanvas && canvas) canvas->sortingOrder = _renderer->sortingOrder;
}
