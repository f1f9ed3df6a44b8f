// Saves that start a day a few cleans short of its first request: most of the map's bushes
// recorded as cleaned, so that a test plays the last cleans and what follows them instead of
// walking the whole map.
#pragma once

#include <string>

#include "platform/prefs_store.h"

namespace e2e {

// How many bushes map `map` holds, from a game started on a fresh save in `probeDir`.
int BushesOnMap(const std::string& probeDir, int map);

// Records the map's first bushes as cleaned, `cleansLeft` short of the first request (80 % of
// `bushes`), with `massEach` of garbage each in the day's total mass.
void RecordCleanedNearTheRequest(platform::PrefsBackend& store, int bushes, int cleansLeft, int massEach);

}  // namespace e2e
