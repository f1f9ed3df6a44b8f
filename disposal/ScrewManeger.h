// ScrewManeger: the day's screw bookkeeping on the current map: how many there are, how
// many were taken, and the stored record of taken ids. The last one achieves request 2.
#pragma once

#include <string>

#include "platform/component.h"

class ScrewManeger : public platform::Component {
public:
  static inline platform::Ref<ScrewManeger> Maneger;

  int sumscrew = 0;
  int totalscrewhadtake = 0;
  std::string screwhadtake;

  void TakeScrew(float id);

  // Registered already at creation, so that the screws' first activation finds it.
  void Awake() override;
  void Start() override;
};
