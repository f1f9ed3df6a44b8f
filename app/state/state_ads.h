// The ad service's part of the state line.
#pragma once

#include "app/state/json_out.h"

namespace app {

// Adds "ads" once the ad service runs: per kind, the loads and shows asked of the network and
// the automatic reloads after failed loads; whether a rewarded video is ready and one is showing.
void AddAdsState(JsonOut& out);

}  // namespace app
