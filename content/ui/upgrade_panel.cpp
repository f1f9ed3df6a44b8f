/*
 * Builds the upgrade card inside a sliding holder. BuildUpgradePanel adds the UpdateScript first,
 * then AddRow and AddBar create each row's widgets and store them in that script's arrays under
 * the row index. Index 0 is power, 1 range and 2 capacity in kRows, in the arrays and in the tap
 * handlers, so a change of order must be made in all of them together. Row pieces get a second
 * placement through Upright for tall screens, while the cover on the free power button stretches
 * with its parent.
 */
#include "content/ui/upgrade_panel.h"

#include "content/ui/sliding_panel.h"
#include "content/ui/ui_builders.h"
#include "progression/UpdateScript.h"

namespace content {
namespace {

using platform::GameObject;

constexpr platform::Vec2 kCentre{0.5f, 0.5f};
constexpr platform::Vec2 kCardSize{1000, 380};
constexpr float kBarWidth = 280;
constexpr platform::Vec2 kButtonSize{260, 90};
// Upright, each row is two lines: the icon, name and price, then the bar and the button.
constexpr platform::Vec2 kUprightCardSize{640, 680};
constexpr platform::Vec2 kUprightButtonSize{240, 100};
// Middle of a row's two lines on the upright card: 150, -40 and -230 for rows 0 to 2. The top line
// sits 50 above it, the bar and button 45 below, so the last button, 100 tall, ends at -325,
// inside the card's lower edge at -340.
float UprightRowY(int index) { return 150 - 190 * static_cast<float>(index); }
constexpr float kSegmentGap = 4;

struct RowLook {
  // Part of the row's object names, such as PowerBar and BuyPower, so changing it also changes
  // what a tap by name reaches.
  const char* name;
  const char* title;
  const char* startPrice;
  platform::Color icon;
  platform::Image::Shape sign;
};

constexpr std::array<RowLook, 3> kRows{{
    {"Power", "POWER", "X1", {0.95f, 0.45f, 0.3f, 1}, platform::Image::Shape::Bolt},
    {"Range", "RANGE", "200", {0.3f, 0.65f, 0.95f, 1}, platform::Image::Shape::Target},
    {"Capacity", "CAPACITY", "200", {0.45f, 0.8f, 0.4f, 1}, platform::Image::Shape::Bag},
}};

void AddBar(UpdateScript& panel, GameObject& card, int index, float y, int length) {
  const std::string name = kRows[index].name;
  platform::Image& back = AddImage(card, name + "Bar", kCentre, {-80, y}, {kBarWidth, 44}, {0.05f, 0.1f, 0.16f, 1});
  // The bar only displays a level, so neither it nor its segments take taps.
  back.raycastTarget = false;
  back.cornerRadius = 10;
  Upright(back.gameObject(), kCentre, {-160, UprightRowY(index) - 45}, {kBarWidth, 44});
  auto& slider = back.gameObject().AddComponent<platform::Slider>();
  slider.SetWholeNumbers(true);
  slider.SetMaxValue(static_cast<float>(length));
  GameObject& row = AddRect(back.gameObject(), "Segments", kCentre, {0, 0}, {kBarWidth - 2 * kSegmentGap, 34});
  auto& layout = row.AddComponent<platform::LayoutRow>();
  layout.spacing = kSegmentGap;
  const float inner = kBarWidth - 2 * kSegmentGap;
  // Segments and the gaps between them fill the inner width exactly: with 5 segments, (272 - 4 *
  // 4) / 5 = 51.2 units each. The margins at both ends are already taken off inner.
  const float width = (inner - kSegmentGap * static_cast<float>(length - 1)) / static_cast<float>(length);
  for (int k = 0; k < length; ++k) {
    platform::Image& segment =
        AddImage(row, "Segment" + std::to_string(k), {0, 0.5f}, {0, 0}, {width, 34}, kRows[index].icon);
    segment.raycastTarget = false;
    segment.cornerRadius = 6;
    // Segments start hidden, so a new bar looks empty.
    segment.gameObject().SetActive(false);
  }
  panel.Sliders[index] = &slider;
  panel.LayoutGroup[index] = &layout;
}

void AddRow(UpdateScript& panel, GameObject& card, int index, int length) {
  const RowLook& look = kRows[index];
  const std::string name = look.name;
  const float y = 60 - 100 * static_cast<float>(index);
  platform::Image& icon = AddImage(card, name + "Icon", kCentre, {-445, y}, {70, 70}, look.icon);
  icon.raycastTarget = false;
  icon.cornerRadius = kControlRadius;
  AddIcon(icon.gameObject(), "Sign", kCentre, {0, 0}, 50, look.sign, kWhite);
  const float upY = UprightRowY(index);
  Upright(icon.gameObject(), kCentre, {-270, upY + 50}, {70, 70});
  platform::Text& title = AddText(card, name + "Name", kCentre, {-310, y}, {180, 60}, look.title, 35);
  title.color = kWhite;
  Upright(title.gameObject(), kCentre, {-130, upY + 50}, {180, 60});
  AddBar(panel, card, index, y, length);
  platform::Text& price = AddText(card, name + "Price", kCentre, {130, y}, {120, 60}, look.startPrice, 36);
  price.color = {1, 0.86f, 0.35f, 1};
  Upright(price.gameObject(), kCentre, {200, upY + 50}, {160, 60});
  panel.AssetNeed[index] = &price;

  // The handlers outlive this call and check the reference, since the script may be gone when a
  // tap comes.
  platform::Ref<UpdateScript> self = &panel;
  auto buy = [self, index] {
    if (!self) return;
    if (index == 0) self->Power();
    if (index == 1) self->Range();
    if (index == 2) self->GarbageCapacity();
  };
  auto free = [self, index] {
    if (!self) return;
    if (index == 0) self->PowerFree();
    if (index == 1) self->RangeFree();
    if (index == 2) self->GarbageCapacityFree();
  };
  GameObject& buyButton = AddControl(card, {.name = "Buy" + name,
                                            .position = {350, y},
                                            .size = kButtonSize,
                                            .color = kBuyColor,
                                            .label = "BUY",
                                            .onTap = buy});
  // The buy and free buttons share one spot in both layouts, so a new row starts with just the
  // video button showing.
  buyButton.SetActive(false);
  Upright(buyButton, kCentre, {180, upY - 45}, kUprightButtonSize);
  GameObject& freeButton = AddControl(card, {.name = "Free" + name,
                                             .position = {350, y},
                                             .size = kButtonSize,
                                             .color = kVideoColor,
                                             .label = "WATCH AD",
                                             .fontSize = 35,
                                             .onTap = free});
  AddLeadingIcon(freeButton, kButtonSize, platform::Image::Shape::Video, kVideoIconColor);
  Upright(freeButton, kCentre, {180, upY - 45}, kUprightButtonSize);
  panel.Updates[index] = &buyButton;
  panel.UpdateFree[index] = &freeButton;
}

}  // namespace

GameObject& BuildUpgradePanel(GameObject& canvas, const std::array<int, 3>& barLengths) {
  GameObject& holder = AddSlidingHolder(canvas, "UpgradePanel");
  auto& panel = holder.AddComponent<UpdateScript>();
  // Closed until the player first walks onto the pad, so the tutorial waits for that.
  panel.turnOff = true;
  GameObject& card = AddPanel(holder, "UpgradeCard", {0.5f, 0}, {0, 210}, kCardSize, kCardColor).gameObject();
  // Half the height plus 16 keeps the taller card's bottom edge 16 units above the holder's: 16 +
  // 340 = 356.
  Upright(card, {0.5f, 0}, {0, 16 + kUprightCardSize.y / 2}, kUprightCardSize);
  AddText(card, "Title", {0.5f, 1}, {0, -34}, {600, 56}, "UPGRADES", 40).color = kWhite;
  for (int i = 0; i < 3; ++i) AddRow(panel, card, i, barLengths[i]);
  // A child of the free power button, so it covers that button only: when screws make the buy
  // button show in the same place, the cover goes away with the free button.
  GameObject& freePower = *panel.UpdateFree[0];
  platform::Image& used = AddImage(freePower, "FreePowerUsed", kCentre, {0, 0}, kButtonSize, {0.35f, 0.35f, 0.4f, 1});
  used.cornerRadius = kControlRadius;
  // Filling the parent lets the cover follow the button from 260 x 90 to its upright 240 x 100; a
  // fixed size would then be too wide and too short.
  Stretch(used.gameObject());
  platform::Text& usedLabel = AddText(used.gameObject(), "Label", kCentre, {0, 0}, kButtonSize, "TOMORROW", 35);
  usedLabel.color = kWhite;
  Stretch(usedLabel.gameObject());
  AddLeadingIcon(used.gameObject(), kButtonSize, platform::Image::Shape::Lock, kGoldColor);
  used.gameObject().SetActive(false);
  panel.Dissabled = &used.gameObject();
  return holder;
}

}  // namespace content
