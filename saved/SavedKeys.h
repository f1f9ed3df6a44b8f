// The keys of saved progress. Every stored value of the game is named here, so a typo
// cannot silently start a second value.
#pragma once

#include <string>

namespace keys {

// Day and map.
inline constexpr const char* daytotal = "daytotal";
inline constexpr const char* daytotaltxt = "daytotaltxt";
inline constexpr const char* state = "state";
inline constexpr const char* isdaycomplete = "isdaycomplete";
inline constexpr const char* PASS_LEVEL_ = "PASS_LEVEL_";
inline constexpr const char* START_LEVEL = "START_LEVEL";
inline constexpr const char* ischangecam = "ischangecam";
// Wallet and drops.
inline constexpr const char* money = "money";
inline constexpr const char* screw = "screw";
inline constexpr const char* moneyhadtake = "moneyhadtake";
inline constexpr const char* moneycanspawn = "moneycanspawn";
// Bushes and screws of the current map.
inline constexpr const char* totalbushhadclean = "totalbushhadclean";
inline constexpr const char* totalmassbush = "totalmassbush";
inline constexpr const char* bushhadclean = "bushhadclean";
inline constexpr const char* totalscrewhadtake = "totalscrewhadtake";
inline constexpr const char* screwhadtake = "screwhadtake";
// Pump and bags.
inline constexpr const char* mass = "mass";
inline constexpr const char* bushindex = "bushindex";
inline constexpr const char* totalbag = "totalbag";
// Equipment and upgrades.
inline constexpr const char* pumpLv = "pumpLv";
inline constexpr const char* vacuumLv = "vacuumLv";
inline constexpr const char* garbageCapacityLv = "garbageCapacityLv";
inline constexpr const char* pumpIndex = "pumpIndex";
inline constexpr const char* vacuumIndex = "vacuumIndex";
inline constexpr const char* totalupdate = "totalupdate";
inline std::string slider(int index) { return "slider" + std::to_string(index); }
// Boosts.
inline constexpr const char* ishasboost = "ishasboost";
inline constexpr const char* whatboost = "whatboost";
inline constexpr const char* boostArea = "boostArea";
inline constexpr const char* boostSpeed = "boostSpeed";
inline constexpr const char* boostGC = "boostGC";
// Client requests, by key suffix 0, 1, 2 (the request's number minus one).
inline std::string isRequestChecked(int suffix) { return "isRequestChecked" + std::to_string(suffix); }
inline std::string isRequestTake(int suffix) { return "isRequestTake" + std::to_string(suffix); }
// Tutorial and settings.
inline constexpr const char* currentStep = "currentStep";
inline constexpr const char* sound = "sound";
// 1 when the player switched vibration off in the settings window.
inline constexpr const char* vibrate = "vibrate";

}  // namespace keys
