// DayResults: the one results screen at the end of a day. The day's panels still come one after
// another (day complete, next day, money dialog); this card holds them, and fills in what the day
// earned, the next map, a power level that starts again and the offer in words as each arrives.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui.h"

class DayResults : public platform::Component {
public:
  static inline platform::Ref<DayResults> ins;

  // Shown while any of the day's panels is.
  platform::Ref<platform::GameObject> card;
  platform::Ref<platform::Text> rewards;
  platform::Ref<platform::Text> coins;
  // Part of the next-day panel.
  platform::Ref<platform::Text> nextMap;
  platform::Ref<platform::Text> powerNotice;
  platform::Ref<platform::GameObject> continueControl;
  // Part of the money dialog.
  platform::Ref<platform::Text> offer;

  static std::string RewardsWords(int amount);
  static std::string CoinsWords(int amount);
  static std::string NextMapWords(int map);
  static std::string PowerWords(int level);
  static std::string OfferWords(int amount);

  // Shows the card and its controls as the day's panels call for now; true while it shows.
  bool ShowCard();
  // ShowCard, then the figures, which also follow the day each frame.
  void Refresh();

  void Awake() override;
  void LateUpdate() override { Refresh(); }

private:
  void Fill();
};
