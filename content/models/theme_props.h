// The props that belong to one setting only: a fountain in the park, a lifeguard tower on the
// beach, a caravan at the campsite. Each builder makes the look of one kind from the renderer's
// shapes and returns the footprint it blocks (x, height, z); a footprint lower than a step is
// walked over, like a painted line or a paddling pool.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"

namespace content {

using PropBuilder = std::function<platform::Vec3(platform::GameObject&)>;

const std::map<std::string, PropBuilder>& ThemePropBuilders();
// The kinds that lie flat enough to be walked over, so they may lie anywhere on the ground.
const std::set<std::string>& FlatThemeProps();

}  // namespace content
