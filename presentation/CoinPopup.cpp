#include "presentation/CoinPopup.h"

#include <string>

#include "flow/AssetManeger.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

int Collected() { return AssetManeger::Maneger ? AssetManeger::Maneger->moneyhadtake : 0; }

}  // namespace

void CoinPopup::Start() { collected_ = Collected(); }

void CoinPopup::LateUpdate() {
  const int now = Collected();
  // A new day sets the count back to zero: nothing to show for that.
  if (now > collected_) Show(now - collected_);
  collected_ = now;
}

void CoinPopup::Show(int amount) {
  platform::GameObject& popup = gameObject().scene()->CreateObject("CoinPopup", &transform());
  auto& rect = popup.AddComponent<platform::RectTransform>();
  rect.sizeDelta = {160, 50};
  // Beside the counter, clear of the screw counter under it.
  rect.SetAnchoredPosition({170, -10});
  auto& text = popup.AddComponent<platform::Text>();
  text.text = "+" + std::to_string(amount);
  // Large enough to be drawn as a number, in the display face.
  text.fontSize = 40;
  text.alignment = platform::Text::Alignment::MiddleCenter;
  text.color = {1, 0.86f, 0.25f, 1};
  text.raycastTarget = false;

  // One tween moves it up and fades it out together.
  platform::Ref<platform::RectTransform> rectRef = &rect;
  platform::Ref<platform::Text> textRef = &text;
  platform::Ref<platform::GameObject> popupRef = &popup;
  const platform::Vec2 start = rect.anchoredPosition();
  platform::Tweens::To([] { return 0.0f; },
                       [rectRef, textRef, start](float t) {
                         if (rectRef) rectRef->SetAnchoredPosition({start.x, start.y + kRise * t});
                         if (textRef) textRef->color.a = 1 - t;
                       },
                       1, kSeconds)
      .SetEase(platform::Ease::OutCubic)
      .SetTarget(popup)
      .OnComplete([popupRef] {
        if (popupRef) platform::Destroy(*popupRef);
      });
}
