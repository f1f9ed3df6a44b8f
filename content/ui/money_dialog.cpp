/*
 * Assembles the offer as one section of the results canvas: words, a hidden amount label and two
 * buttons. Taps go to the Dialog component on the section, which is added before the buttons so
 * that their handlers can capture a Ref to it. Each handler tests that Ref first, so a tap does
 * nothing when it is empty.
 */
#include "content/ui/money_dialog.h"

#include "content/ui/day_results_card.h"
#include "content/ui/ui_builders.h"
#include "progression/Dialog.h"

namespace content {

platform::GameObject& BuildMoneyDialog(platform::GameObject& canvas) {
  platform::GameObject& dialog = AddResultsSection(canvas, "MoneyDialog");
  AddResultsLine(dialog, {.name = "OfferWords", .wide = {-135, -118}, .upright = {0, -52}, .twoLines = true}).color =
      kGoldColor;
  // The amount the video pays is read back from this label; the words above say it to the player.
  platform::Text& offer = AddText(dialog, "Offer", {0.5f, 0.5f}, {0, 0}, {10, 10}, "0", 28);
  // Inactive, so the label is not drawn, while moneytxt still points at its Text.
  offer.gameObject().SetActive(false);
  auto& component = dialog.AddComponent<Dialog>();
  component.moneytxt = &offer;
  platform::Ref<Dialog> self = &component;
  constexpr platform::Vec2 kTakeSize{250, 96};
  platform::GameObject& take = AddControl(dialog, {.name = "TakeMoney",
                                                   .position = {215, 10},
                                                   .size = kTakeSize,
                                                   .color = {0.5f, 0.3f, 0.8f, 1},
                                                   .label = "COLLECT",
                                                   .fontSize = 32,
                                                   .onTap = [self] {
                                                     if (self) self->TakeMoney();
                                                   }});
  // COLLECT has no entry in IconForLabel, so AddControl made no icon. This call creates one, 40.32
  // units across (0.42 of the height 96), and narrows the label beside it.
  AddLeadingIcon(take, kTakeSize, platform::Image::Shape::Video, kVideoIconColor);
  PlaceUpright(take, {-122, -170}, {226, 100});
  platform::GameObject& lost = AddControl(dialog, {.name = "LostIt",
                                                   .position = {215, -100},
                                                   .size = {250, 96},
                                                   .color = {0.33f, 0.36f, 0.4f, 1},
                                                   .label = "NO THANKS",
                                                   .fontSize = 32,
                                                   .onTap = [self] {
                                                     if (self) self->LostIt();
                                                   }});
  // The upright pair shares one line: centres at -122 and 122 with widths of 226 leave 18 units
  // between the buttons.
  PlaceUpright(lost, {122, -170}, {226, 100});
  return dialog;
}

}  // namespace content
