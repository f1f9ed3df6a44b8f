/*
 * Assembles the card that offers the player money, with its texts, coin icon and two buttons, and
 * leaves it hidden. Pieces get one placement when they are made and a second through Upright, so
 * moving one means changing both. The Dialog component on the card holds the text for the amount,
 * and the buttons only call into that component.
 */
#include "content/money_dialog.h"

#include "content/ui_builders.h"
#include "progression/Dialog.h"

namespace content {

platform::GameObject& BuildMoneyDialog(platform::GameObject& canvas) {
  // A strip at the top, so an open request panel's rewards stay in reach below it.
  platform::Image& card = AddPanel(canvas, "MoneyDialog", {0.5f, 1}, {0, -128}, {760, 236}, {0.1f, 0.24f, 0.34f, 1});
  platform::GameObject& dialog = card.gameObject();
  Upright(dialog, {0.5f, 1}, {0, -215}, {640, 400});
  // Anchors a piece to the middle of the card for its second placement. Sizes must fit the 640 by
  // 400 given above: the two buttons, 300 and 290 wide, take 590 of the 640.
  auto place = [](platform::GameObject& piece, platform::Vec2 upright, platform::Vec2 size) {
    Upright(piece, {0.5f, 0.5f}, upright, size);
  };
  platform::Text& title = AddText(dialog, "Title", {0.5f, 0.5f}, {-150, 74}, {440, 64}, "TODAY'S EARNINGS", 44);
  title.color = {1, 1, 1, 1};
  place(title.gameObject(), {0, 140}, {600, 70});
  platform::Text& explain =
      AddText(dialog, "Explain", {0.5f, 0.5f}, {0, 20}, {700, 40}, "The garbage you left could still pay", 28);
  explain.color = {1, 1, 1, 1};
  place(explain.gameObject(), {0, 80}, {600, 50});
  place(AddIcon(dialog, "Coin", {0.5f, 0.5f}, {150, 74}, 60, platform::Image::Shape::Coin, kGoldColor).gameObject(),
        {-100, 5}, {72, 72});
  platform::Text& offer = AddText(dialog, "Offer", {0.5f, 0.5f}, {270, 74}, {170, 70}, "0", 56);
  offer.color = {1, 0.85f, 0.3f, 1};
  place(offer.gameObject(), {40, 5}, {260, 80});
  auto& component = dialog.AddComponent<Dialog>();
  component.moneytxt = &offer;
  // Both button callbacks copy this Ref and test it before the call, so a press with an empty Ref
  // does nothing.
  platform::Ref<Dialog> self = &component;
  constexpr platform::Vec2 kTakeSize{320, 96};
  platform::GameObject& take = AddControl(dialog, "TakeMoney", {0.5f, 0.5f}, {-170, -62}, kTakeSize,
                                          {0.5f, 0.3f, 0.8f, 1}, "TAKE (VIDEO)", 36, [self] {
                                            if (self) self->TakeMoney();
                                          });
  AddLeadingIcon(take, kTakeSize, platform::Image::Shape::Video, kVideoIconColor);
  place(take, {-150, -130}, {300, 100});
  platform::GameObject& lost = AddControl(dialog, "LostIt", {0.5f, 0.5f}, {180, -62}, {260, 96},
                                          {0.33f, 0.36f, 0.4f, 1}, "NO THANKS", 36, [self] {
                                            if (self) self->LostIt();
                                          });
  place(lost, {165, -130}, {290, 100});
  // Switched off last, so the caller gets a finished card and has to activate it to show it.
  dialog.SetActive(false);
  return dialog;
}

}  // namespace content
