/*
 * Builds the dialog card with its offer and two buttons, and adds the Dialog component that both
 * buttons call. The component gets the offer's text to write the amount into.
 */
#include "content/money_dialog.h"

#include "content/ui_builders.h"
#include "progression/Dialog.h"

namespace content {

platform::GameObject& BuildMoneyDialog(platform::GameObject& canvas) {
  // Fully opaque, so the panel underneath does not show through.
  platform::Image& card = AddPanel(canvas, "MoneyDialog", {0.5f, 0.5f}, {0, 0}, {720, 480}, {0.1f, 0.24f, 0.34f, 1});
  platform::GameObject& dialog = card.gameObject();
  AddText(dialog, "Title", {0.5f, 1}, {0, -70}, {680, 80}, "TODAY'S EARNINGS", 52).color = {1, 1, 1, 1};
  AddText(dialog, "Explain", {0.5f, 1}, {0, -140}, {680, 50}, "The garbage you left could still pay", 30);
  AddIcon(dialog, "Coin", {0.5f, 0.5f}, {-120, 20}, 72, platform::Image::Shape::Coin, kGoldColor);
  platform::Text& offer = AddText(dialog, "Offer", {0.5f, 0.5f}, {40, 20}, {280, 90}, "0", 64);
  offer.color = {1, 0.85f, 0.3f, 1};
  auto& component = dialog.AddComponent<Dialog>();
  component.moneytxt = &offer;
  // Both buttons hold this Ref and test it at each press, so a press does nothing once it is
  // empty.
  platform::Ref<Dialog> self = &component;
  constexpr platform::Vec2 kTakeSize{320, 96};
  platform::GameObject& take = AddControl(dialog, "TakeMoney", {0.5f, 0}, {-170, 90}, kTakeSize,
                                          {0.55f, 0.35f, 0.85f, 1}, "TAKE (VIDEO)", 36, [self] {
                                            if (self) self->TakeMoney();
                                          });
  AddLeadingIcon(take, kTakeSize, platform::Image::Shape::Video, kVideoIconColor);
  AddControl(dialog, "LostIt", {0.5f, 0}, {180, 90}, {260, 96}, {0.4f, 0.43f, 0.48f, 1}, "NO THANKS", 36, [self] {
    if (self) self->LostIt();
  });
  // Switched off last, when texts, buttons and component are all in place.
  dialog.SetActive(false);
  return dialog;
}

}  // namespace content
