/*
 * Turns changes in other components' state into single vibration pulses. Start takes a first
 * snapshot, then LateUpdate compares a fresh one with it, picks at most one pulse and keeps the
 * fresh one for the next frame.
 */
#include "presentation/HapticFeedback.h"

#include "cleaning/Full.h"
#include "flow/AssetManeger.h"
#include "flow/GameManager.h"
#include "platform/haptics.h"
#include "platform/prefs_store.h"
#include "progression/UpdateScript.h"
#include "saved/SavedKeys.h"

bool HapticFeedback::On() { return platform::PrefsStore::GetInt(keys::vibrate) != 1; }

// A manager that does not exist leaves its field at zero or false.
HapticFeedback::Seen HapticFeedback::Now() {
  Seen now;
  if (AssetManeger::Maneger) now.collected = AssetManeger::Maneger->moneyhadtake;
  now.full = Full::full && Full::full->isfull;
  if (UpdateScript::UpdateManager) now.upgrades = UpdateScript::UpdateManager->totalupdate;
  if (GameManager::Maneger) now.dayComplete = GameManager::Maneger->isdaycomplete;
  return now;
}

// What the game was loaded with is not news.
void HapticFeedback::Start() { seen_ = Now(); }

void HapticFeedback::LateUpdate() {
  const Seen now = Now();
  // The strongest of what happened this frame, once.
  int pulse = 0;
  // The tests run from the weakest pulse to the strongest, each overwriting the last: a coin and a
  // full pump in one frame give 40, not 12.
  if (now.collected > seen_.collected) pulse = kCoinMs;
  if (now.upgrades > seen_.upgrades) pulse = kBuyMs;
  if (now.full && !seen_.full) pulse = kFullMs;
  if (now.dayComplete == 1 && seen_.dayComplete != 1) pulse = kDayCompleteMs;
  // Kept even when vibration is off, so switching it on does not replay old changes.
  seen_ = now;
  if (pulse > 0 && On()) platform::Haptics::Pulse(pulse);
}
