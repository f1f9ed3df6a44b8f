/*
 * Registers the interlude between days: one template per stage, and a scene with the character, a
 * camera following it and a timed end. The stages are registered as resources by number and are
 * not placed by the scene builder. The scene's length comes from an animation clip whose last
 * moment calls ChangeScene on the Nextday component.
 */
#include "content/scenes/nextday_scene.h"

#include <string>

#include "content/models/character.h"
#include "content/models/shapes.h"
#include "flow/Nextday.h"
#include "platform/virtual_camera.h"

namespace content {
namespace {

using platform::GameObject;

// The stage is captured by value, so the template stays usable after the game data it came from is
// gone.
platform::Template StageTemplate(int index, const StageData& stage) {
  return {"Stage" + std::to_string(index), [stage](GameObject& root) {
            // The slab is 0.1 thick and its centre lies at -0.05, which puts its top at height 0,
            // where the character and props stand.
            AddShape(root, "Ground", platform::MeshShape::Cube, {30, 0.1f, 30}, stage.groundColor, {0, -0.05f, 0})
                .GetComponent<platform::MeshRenderer>()
                ->castShadows = false;
            // Each cone is 2.2 high and lifted by 1.1, half its height, so its base rests on the
            // given point.
            for (std::size_t i = 0; i < stage.props.size(); ++i)
              AddShape(root, "Prop" + std::to_string(i), platform::MeshShape::Cone, {1.2f, 2.2f, 1.2f},
                       {0.3f, 0.55f, 0.3f, 1}, stage.props[i] + platform::Vec3(0, 1.1f, 0));
          }};
}

}  // namespace

void RegisterNextDayScene(const GameData& data) {
  // The same index goes into the resource path and the root's name, counting from 0: the first
  // stage is "NextDay/Stage0" with the root "Stage0".
  for (std::size_t i = 0; i < data.game.stages.size(); ++i)
    platform::Resources::Register("NextDay/Stage" + std::to_string(i),
                                  StageTemplate(static_cast<int>(i), data.game.stages[i]));

  const GameSettings game = data.game;
  platform::SceneManager::Register("NextDay", [game](platform::Scene& scene) {
    GameObject& human = scene.CreateObject("Human");
    human.transform.SetEulerAngles({0, 180, 0});
    human.AddComponent<platform::Animator>().controller = BuildCharacter(human, game);

    GameObject& camera = scene.CreateObject("InterludeCamera");
    camera.transform.SetEulerAngles({30, 0, 0});
    auto& vcam = camera.AddComponent<platform::VirtualCamera>();
    vcam.follow = &human;
    vcam.framing = platform::FramingTransposer{};
    vcam.framing->cameraDistance = 8;

    // The interlude ends by an animation event, after the scene's own length.
    GameObject& director = scene.CreateObject("Interlude");
    // Must sit on the same object as the Animator below, since the clip's event looks for Nextday
    // on the object it is given.
    auto& driver = director.AddComponent<Nextday>();
    driver.human = &human;
    platform::AnimationClip clip("Interlude", game.interludeSeconds, false);
    clip.AddEvent(game.interludeSeconds, [](GameObject& object) { object.GetComponent<Nextday>()->ChangeScene(); });
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Interlude", std::move(clip));
    director.AddComponent<platform::Animator>().controller = controller;
  });
}

}  // namespace content
