// GoalCard: the HUD's card with the request to work on now and its gauge, followed live, so the
// day's goal is always in sight. Tapping it opens the request panel, as walking up to the client
// does; a second tap, or walking off, closes what the tap opened. The card steps aside while the
// day's end panels show.
#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/ui.h"

class GoalCard : public platform::Component {
public:
  // How far the cleaner may walk from where the card opened the panel before it slides away.
  static constexpr float kWalkAway = 1.5f;

  platform::Ref<platform::GameObject> card;
  platform::Ref<platform::Text> description;
  platform::Ref<platform::Image> gauge;

  // The first request (0 to 2) not yet achieved, or -1 once all three are.
  static int CurrentRequest(const std::array<int, 3>& checked);
  // Request i's share done, as the panel's gauge fills: 80 % of the bushes, every screw, 90 %.
  static float Fraction(int request, int cleaned, int sumbush, int taken, int sumscrew);
  static std::string Describe(int request, int sumscrew);

  void Tap();
  void Update() override;

private:
  bool opened_ = false;
  platform::Vec3 openedAt_{};
};
