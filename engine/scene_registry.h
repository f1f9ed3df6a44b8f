// SceneRegistry: scene builders and resource templates registered by content, by name.
#pragma once

#include <string>

#include "platform/scene.h"

namespace platform {

class SceneRegistry {
public:
  static const SceneManager::Builder* Find(const std::string& sceneName);
  static void Add(const std::string& sceneName, SceneManager::Builder builder);
};

}  // namespace platform
