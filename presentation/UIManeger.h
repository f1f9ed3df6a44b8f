// UIManeger: the game scene's registry of shared UI pieces (day panels, money dialog), the
// two resting places of the sliding panels, and the switch for taps on the interface.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui.h"

class UIManeger : public platform::Component {
public:
  static inline platform::Ref<UIManeger> ins;

  platform::Ref<platform::GameObject> Daycomplete;
  platform::Ref<platform::GameObject> Nextday;
  platform::Ref<platform::GameObject> DiaLog;
  platform::Vec3 startPos{0, 0, 0};
  platform::Vec3 targetPos{0, 0, 0};
  // The interface is drawn as several canvases, for their drawing order (HUD, day panels,
  // sliding panels, request panel, settings window); the tap switch acts on all of them.
  std::vector<platform::Ref<platform::Canvas>> tapInput;
  platform::Ref<platform::RectTransform> canvasRect;

  void NextDay();
  void OnDialog();
  void TurnOffTapInput();
  void TurnOnTapInput();

  void Awake() override;
  void Start() override;
};
