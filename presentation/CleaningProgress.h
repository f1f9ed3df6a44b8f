// CleaningProgress: the thin bar under the day label, filled by the share of the map's bushes
// cleaned today. It reads the count each frame, so it follows a new day's reset by itself.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

class CleaningProgress : public platform::Component {
public:
  platform::Ref<platform::Image> fill;

  // The shown fraction: cleaned over total, held in [0, 1]; an empty map shows nothing done.
  static float Fraction(int cleaned, int total);

  void Update() override;
};
