// The sandbox scene: a few plain objects that exercise the engine without the game.
#include "content/sandbox_scene.h"

#include "platform/scene.h"

namespace content {

void RegisterSandboxScene() {
  platform::SceneManager::Register("Sandbox", [](platform::Scene& scene) {
    scene.CreateObject("Ground");
    scene.CreateObject("Marker").transform.SetPosition({2, 0, 3});
  });
}

}  // namespace content
