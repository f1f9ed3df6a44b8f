// CapacityMeter: the HUD's gauge of the garbage in the pump against what it holds (the capacity
// plus today's capacity boost). It sits where the FULL sign pops up, which covers it while full.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ui.h"

class CapacityMeter : public platform::Component {
public:
  platform::Ref<platform::Image> fill;
  platform::Ref<platform::Text> value;

  // The pump's capacity with the boost read as the full test reads it.
  static float Capacity(float massmax, float boost);
  // Mass over capacity, held in [0, 1]; a pump that holds nothing reads as full.
  static float Fraction(float mass, float capacity);
  // "mass / capacity" in whole units, the mass rounded down so "80 / 80" only shows when full.
  static std::string Label(float mass, float capacity);

  void Update() override;
};
