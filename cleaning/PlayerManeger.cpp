/*
 * Keeps the upgrade levels and, apart from them, the indices that choose the pump and vacuum
 * models loaded under this object. Levels are read in Awake, models come in Start, and each swap
 * stores its index so the next start loads the same model.
 */
#include "cleaning/PlayerManeger.h"

#include <algorithm>

#include "cleaning/Pump.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::PrefsStore;

void PlayerManeger::Awake() {
  Maneger = this;
  PumpLv = saved::Int(keys::pumpLv, 0, kMaxLevel);
  VacuumLv = saved::Int(keys::vacuumLv, 0, kMaxLevel);
  GarbageCapacityLv = saved::Int(keys::garbageCapacityLv, 0, kMaxLevel);
}

void PlayerManeger::Start() {
  // The models go first: the pump reference used next is set by the Awake of the loaded pump.
  CheckStart();
  Pump::PumpManeger->CheckBag();
}

platform::GameObject& PlayerManeger::LoadModel(const std::string& path) {
  platform::GameObject& model = platform::Instantiate(platform::Resources::Load(path), &transform());
  model.transform.SetLocalPosition({0, 0, 0});
  return model;
}

void PlayerManeger::CheckStart() {
  if (PrefsStore::HasKey(keys::pumpIndex)) pumpIndex = saved::Int(keys::pumpIndex, 0, kLastModel);
  pump = &LoadModel("Pump/pumplv" + std::to_string(pumpIndex));
  if (PrefsStore::HasKey(keys::vacuumIndex)) vacuumIndex = saved::Int(keys::vacuumIndex, 0, kLastModel);
  vacuum = &LoadModel("Vacuum/vacuumlv" + std::to_string(vacuumIndex));
}

void PlayerManeger::PumpUpdate() {
  // The last model is a ceiling: 3 becomes 4, then 4 stays 4, though a fresh copy still replaces
  // the worn one.
  pumpIndex = std::min(pumpIndex + 1, kLastModel);
  platform::GameObject& fresh = LoadModel("Pump/pumplv" + std::to_string(pumpIndex));
  // Only bags are handed over; the new pump's own Start reads the load from the store.
  fresh.GetComponent<Pump>()->AdoptBags(*pump->GetComponent<Pump>());
  pump->SetActive(false);
  pump = &fresh;
  PrefsStore::SetInt(keys::pumpIndex, pumpIndex);
}

void PlayerManeger::VacuumUpdate() {
  vacuumIndex = std::min(vacuumIndex + 1, kLastModel);
  platform::GameObject& fresh = LoadModel("Vacuum/vacuumlv" + std::to_string(vacuumIndex));
  vacuum->SetActive(false);
  vacuum = &fresh;
  PrefsStore::SetInt(keys::vacuumIndex, vacuumIndex);
}

void PlayerManeger::Effect() { particle->Play(); }
