/*
 * Holds two process-wide tables, scene builders by name and resource templates by path, where a
 * repeated registration replaces the earlier one.
 */
#include "engine/scene_registry.h"

#include <map>

#include "platform/log.h"

namespace platform {
namespace {

// Created on first use, so registrations made during static initialisation find a live map.
std::map<std::string, SceneManager::Builder>& Scenes() {
  static std::map<std::string, SceneManager::Builder> scenes;
  return scenes;
}

std::map<std::string, Template>& ResourceTemplates() {
  static std::map<std::string, Template> templates;
  return templates;
}

}  // namespace

// The pointer survives later additions, since map nodes do not move; adding the same name again
// changes the builder it points to.
const SceneManager::Builder* SceneRegistry::Find(const std::string& sceneName) {
  auto it = Scenes().find(sceneName);
  return it == Scenes().end() ? nullptr : &it->second;
}

void SceneRegistry::Add(const std::string& sceneName, SceneManager::Builder builder) {
  Scenes()[sceneName] = std::move(builder);
}

void Resources::Register(const std::string& path, Template source) { ResourceTemplates()[path] = std::move(source); }

Template Resources::Load(const std::string& path) {
  auto it = ResourceTemplates().find(path);
  if (it != ResourceTemplates().end()) return it->second;
  Log::Write("Resources.Load: nothing at \"" + path + "\"");
  return {};
}

}  // namespace platform
