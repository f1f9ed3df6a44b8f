// LayerSorter: gives a renderer a drawing order from its position, so that objects lower on
// the screen are drawn over those higher up; optionally passes the order on to a canvas.
#pragma once

#include "platform/component.h"
#include "platform/rendering.h"
#include "platform/ui.h"

class LayerSorter : public platform::Component {
public:
  enum class SortingOrigin { Pivot = 0, Bottom = 1, Top = 2, Left = 3, Right = 4 };
  enum class SortingAxis { X = 0, Y = 1 };

  // Set per instance by the content.
  int _originOrder = 2;
  float _precision = 1.0f;
  int _offset = 0;
  bool _runOnlyOnce = false;
  SortingOrigin _sortingSelector = SortingOrigin::Pivot;
  SortingAxis _sortingAxis = SortingAxis::Y;
  platform::Ref<platform::MeshRenderer> _renderer;
  float _timeLeft = 0;
  float _updateFrequency = 0.1f;
  bool isCanvas = false;
  platform::Ref<platform::Canvas> canvas;

  void UpdateSortOrder();
  // The order for a measured coordinate, truncated toward zero; values no int can hold
  // (infinities, NaN) give the most negative order.
  static int OrderFor(float measured, int originOrder, float precision, int offset);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};
