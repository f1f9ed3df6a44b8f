// FirstDayTips: short tips beside the tutorial on the first day, for what its steps do not teach:
// the client and its requests, the coins and where to spend them, the boost pad. One shows at a
// time, each until the player has done what it points at; none shows over an open panel.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui.h"
#include "progression/Tutorial.h"

class FirstDayTips : public platform::Component {
public:
  enum class Tip { None, Client, Coins, Boost };
  static constexpr const char* kClient = "The client has three requests today: tap the card to see them";
  static constexpr const char* kCoins = "Pick up the coins, then spend them on the blue pad";
  static constexpr const char* kBoost = "Step onto the purple boost pad for a free boost today";

  platform::Ref<platform::GameObject> banner;
  platform::Ref<platform::Text> message;
  platform::Ref<Tutorial> tutorial;

  // What the player has done so far today, as the tips follow it.
  struct Seen {
    bool requests = false;  // the request panel has been on the screen
    bool coins = false;     // coins have been thrown
    bool upgrades = false;  // the upgrade panel has been opened since coins were thrown
    bool boost = false;     // the boost panel has been opened, or today's boost taken
  };
  // Coins first, while they lie there to be picked up; the boost pad once the coins' lesson is done.
  static Tip Choose(const Seen& seen);
  static const char* Text(Tip tip);
  Tip shown() const { return shown_; }

  void Update() override;

private:
  Seen seen_;
  bool requestPanelRested_ = false;
  Tip shown_ = Tip::None;
};
