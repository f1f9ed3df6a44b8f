// The equipment templates: the garbage bag and the five pump and five vacuum models,
// registered under "Pump/pumplv{n}" and "Vacuum/vacuumlv{n}".
#pragma once

#include "content/game_data.h"
#include "platform/scene.h"

namespace content {

platform::Template BagTemplate(const EquipmentData& equipment);
// The pump or vacuum model of one level (0 to 4), as registered.
platform::Template PumpModel(int index, const EquipmentData& equipment);
platform::Template VacuumModel(int index, const EquipmentData& equipment);
void RegisterEquipmentModels(const EquipmentData& equipment);

}  // namespace content
