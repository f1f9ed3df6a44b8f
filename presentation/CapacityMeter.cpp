/*
 * Turns the pump's mass and capacity into a bar fill and a text each frame. Update works out the
 * boosted capacity once and passes it to both Fraction and Label, so bar and text share the same
 * limit.
 */
#include "presentation/CapacityMeter.h"

#include <algorithm>
#include <cmath>

#include "cleaning/Pump.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

// The boost can at most double the capacity: massmax 80 with a boost of 100 gives 160, and a
// negative boost counts as 0.
float CapacityMeter::Capacity(float massmax, float boost) { return massmax + std::clamp(boost, 0.0f, massmax); }

float CapacityMeter::Fraction(float mass, float capacity) {
  // Negated so that a NaN capacity is also caught here, before the division.
  if (!(capacity > 0)) return 1;
  return std::clamp(mass / capacity, 0.0f, 1.0f);
}

std::string CapacityMeter::Label(float mass, float capacity) {
  // Held to the shown range, so a damaged save's value cannot print an absurd number.
  const float top = std::clamp(capacity, 0.0f, 1e6f);
  const float now = std::clamp(mass, 0.0f, top);
  return std::to_string(static_cast<int>(std::floor(now))) + " / " + std::to_string(static_cast<int>(std::floor(top)));
}

void CapacityMeter::Update() {
  if (!Pump::PumpManeger) return;
  const Pump& pump = *Pump::PumpManeger;
  const float capacity = Capacity(pump.massmax, saved::Float(keys::boostGC, 0, pump.massmax));
  if (fill) fill->SetFillAmount(Fraction(pump.mass, capacity));
  if (value) {
    std::string text = Label(pump.mass, capacity);
    if (value->text != text) value->text = std::move(text);
  }
}
