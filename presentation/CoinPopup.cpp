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
  text.fontSize = 34;
  text.alignment = platform::Text::Alignment::MiddleCenter;
  text.color = {1, 0.86f, 0.25f, 1};
  text.raycastTarget = false;

  platform::Ref<platform::RectTransform> rectRef = &rect;
  platform::Ref<platform::Text> textRef = &text;
  const float startY = rect.anchoredPosition().y;
  platform::Tweens::To([startY] { return startY; },
                       [rectRef](float y) {
                         if (rectRef) rectRef->SetAnchoredPosition({rectRef->anchoredPosition().x, y});
                       },
                       startY + kRise, kSeconds)
      .SetEase(platform::Ease::OutCubic)
      .SetTarget(popup);
  platform::Ref<platform::GameObject> popupRef = &popup;
  platform::Tweens::To([] { return 1.0f; },
                       [textRef](float alpha) {
                         if (textRef) textRef->color.a = alpha;
                       },
                       0, kSeconds)
      .SetEase(platform::Ease::InQuad)
      .SetTarget(popup)
      .OnComplete([popupRef] {
        if (popupRef) platform::Destroy(*popupRef);
      });
}
