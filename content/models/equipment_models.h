// The equipment templates: the garbage bag and the five pump and five vacuum models,
// registered under "Pump/pumplv{n}" and "Vacuum/vacuumlv{n}". Each model carries, hidden, one
// mark for every upgrade step of its tier but the last ("Steps"), which EquipmentSteps shows.
#pragma once

#include <array>

#include "content/readers/game_data.h"
#include "platform/scene.h"

namespace content {

platform::Template BagTemplate(const EquipmentData& equipment);
// The pump or vacuum model of one level (0 to 4), as registered; steps is the length of its
// upgrade bar.
platform::Template PumpModel(int index, const EquipmentData& equipment, int steps);
platform::Template VacuumModel(int index, const EquipmentData& equipment, int steps);
// bars: the upgrade bars' lengths, power first, then range.
void RegisterEquipmentModels(const EquipmentData& equipment, const std::array<int, 3>& bars);

}  // namespace content
