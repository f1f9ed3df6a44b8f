// ScrewManeger: the day's screw bookkeeping on the current map: how many there are, how
// many were taken, and the stored record of taken ids. The last one achieves request 2. The
// count follows the record: each screw of the map found in it counts as taken.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/routine.h"

class ScrewManeger : public platform::Component {
public:
  static inline platform::Ref<ScrewManeger> Maneger;

  int sumscrew = 0;
  int totalscrewhadtake = 0;
  std::string screwhadtake;

  void TakeScrew(float id);
  // A starting screw found in the record of taken screws.
  void CountRecorded();

  // Registered already at creation, so that the screws' first activation finds it.
  void Awake() override;
  void Start() override;

private:
  // Once the map's screws have started: a stored count the record contradicts is named, and
  // request 2, when every screw is already taken, is achieved.
  platform::Routine FollowRecord();
  int storedCount_ = 0;
  int recorded_ = 0;
};
