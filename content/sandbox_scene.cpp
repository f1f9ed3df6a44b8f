/*
 * Registers a small test scene with a ground object and a player driven by the joystick. The
 * walker restores its position from the preferences on waking, saves it after each step and
 * publishes it with the step count in the state report.
 */
#include "content/sandbox_scene.h"

#include "platform/component.h"
#include "platform/joystick.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/state_report.h"
#include "platform/time.h"

namespace content {
namespace {

using platform::GameObject;

// Walks with the joystick, remembers where it stopped, and reports itself in `state`.
class SandboxWalker : public platform::Component {
public:
  static constexpr float kSpeed = 4.0f;

  void Awake() override {
    transform().SetPosition({platform::PrefsStore::GetFloat("sandboxX"), 0, platform::PrefsStore::GetFloat("sandboxZ")});
    platform::StateReport::Add("sandbox", [this](nlohmann::json& state) {
      const auto p = transform().position();
      state["player"] = {{"x", p.x}, {"z", p.z}};
      state["steps"] = platform::PrefsStore::GetInt("sandboxSteps");
    });
  }
  // The report callback captures this, so it must be removed before the walker is gone.
  void OnDestroy() override { platform::StateReport::Remove("sandbox"); }

  void FixedUpdate() override {
    const auto& stick = platform::Joystick::Current();
    // With the stick at rest nothing is written and no step is counted.
    if (stick.Horizontal() == 0 && stick.Vertical() == 0) return;
    // Full stick along one axis with a 0.02 second step moves the player 0.08 units.
    const platform::Vec3 step =
        platform::Vec3(stick.Horizontal(), 0, stick.Vertical()) * kSpeed * platform::Time::DeltaTime();
    transform().SetPosition(transform().position() + step);
    platform::PrefsStore::SetFloat("sandboxX", transform().position().x);
    platform::PrefsStore::SetFloat("sandboxZ", transform().position().z);
    // Counts the updates that moved the player, not the distance covered.
    platform::PrefsStore::SetInt("sandboxSteps", platform::PrefsStore::GetInt("sandboxSteps") + 1);
  }
};

}  // namespace

void RegisterSandboxScene() {
  platform::SceneManager::Register("Sandbox", [](platform::Scene& scene) {
    scene.CreateObject("Ground");
    GameObject& player = scene.CreateObject("Player");
    player.tag = "Player";
    player.AddComponent<SandboxWalker>();
  });
}

}  // namespace content
