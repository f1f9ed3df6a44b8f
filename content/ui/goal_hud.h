// The HUD's guidance to the day's goal: the card with the current request, the capacity meter
// under the FULL sign, and the arrow and marker to the cart or the client.
#pragma once

#include "platform/scene.h"

namespace content {

// The card, tapped by the name "GoalCard", on the HUD canvas.
void BuildGoalCard(platform::GameObject& canvas);
// The meter, inside the FULL sign's holder and drawn before the sign so the sign covers it.
void BuildCapacityMeter(platform::GameObject& full);
// Call after the player exists.
void BuildGoalPointer(platform::Scene& scene);

}  // namespace content
