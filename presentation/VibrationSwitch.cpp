/*
 * Stores the vibration choice and shows the matching look. HapticFeedback::On reads the stored
 * value afresh for each pulse, so a change counts at once and needs no announcement.
 */
#include "presentation/VibrationSwitch.h"

#include "platform/haptics.h"
#include "platform/prefs_store.h"
#include "presentation/HapticFeedback.h"
#include "presentation/SoundManeger.h"
#include "saved/SavedKeys.h"

void VibrationSwitch::Start() { Show(HapticFeedback::On()); }

void VibrationSwitch::Show(bool vibrating) {
  if (on) on->SetActive(vibrating);
  if (off) off->SetActive(!vibrating);
}

// A pulse as it comes on, so the player feels what the switch does.
void VibrationSwitch::TurnOn() {
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlayTap();
  platform::PrefsStore::SetInt(keys::vibrate, 0);
  Show(true);
  // Sent directly, without asking On(), since the choice has just been stored as on.
  platform::Haptics::Pulse(HapticFeedback::kBuyMs);
}

void VibrationSwitch::TurnOff() {
  if (SoundManeger::Maneger) SoundManeger::Maneger->PlayTap();
  platform::PrefsStore::SetInt(keys::vibrate, 1);
  Show(false);
}
