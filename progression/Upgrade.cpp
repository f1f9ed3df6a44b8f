/*
 * Passes the player's entry and exit on to UpdateScript's panel; colliders without the Player tag
 * do nothing.
 */
#include "progression/Upgrade.h"

#include "progression/UpdateScript.h"

void Upgrade::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) UpdateScript::UpdateManager->TurnOn();
}

void Upgrade::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) UpdateScript::UpdateManager->TurnOff();
}
