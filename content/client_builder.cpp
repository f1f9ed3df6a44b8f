/*
 * Builds the client on a map: a simple figure, a trigger sphere around it, an animator with a sad
 * and a happy loop, and three bubbles that start switched off. The Client component is added last,
 * because it is handed pointers to the animator and the bubbles.
 */
#include "content/client_builder.h"

#include <memory>

#include "content/shapes.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "progression/Client.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::MeshShape;

// Body, hat, head, clips and bubbles are all placed from this height, so changing it moves them
// together.
constexpr float kBodyHeight = 1.2f;
// Big enough that walking up to the client, not just touching it, opens the requests.
constexpr float kTalkRadius = 2.2f;

// The static is filled on the first call and then shared by every client, so nothing that differs
// between clients may go into these clips.
std::shared_ptr<const platform::AnimatorController> ClientAnimations() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip sad("Client_sad", 2, true);
    // A slow sway over 2 seconds: from a 12 degree stoop to 16 degrees with a 4 degree tilt, and
    // back to the first pose so that the loop has no jump.
    sad.AddKey("Body", AnimatedProperty::Rotation, 0, {12, 0, 0});
    sad.AddKey("Body", AnimatedProperty::Rotation, 1, {16, 0, -4});
    sad.AddKey("Body", AnimatedProperty::Rotation, 2, {12, 0, 0});
    // Both clips key position as well as rotation, so each state defines the whole pose of the
    // body and relies on nothing from the other.
    sad.AddKey("Body", AnimatedProperty::Position, 0, {0, kBodyHeight * 0.5f, 0});
    platform::AnimationClip fun("Client_fun", 0.6f, true);
    fun.AddKey("Body", AnimatedProperty::Rotation, 0, {0, 0, 0});
    fun.AddKey("Body", AnimatedProperty::Position, 0, {0, kBodyHeight * 0.5f, 0});
    fun.AddKey("Body", AnimatedProperty::Position, 0.3f, {0, kBodyHeight * 0.5f + 0.35f, 0});
    fun.AddKey("Body", AnimatedProperty::Position, 0.6f, {0, kBodyHeight * 0.5f, 0});
    c->AddState("Client_sad", std::move(sad));
    c->AddState("Client_fun", std::move(fun));
    return c;
  }();
  return controller;
}

// A bubble over the head: a white board with a coloured sign - a question while the requests
// are open, a tick once one is achieved, a star when the day is done and paid.
platform::GameObject& AddBubble(platform::GameObject& parent, const std::string& name, MeshShape sign,
                                platform::Color color) {
  // The bubble hangs on the client and not on the body, so it stays still while the body sways or
  // hops. Its height comes to 1.2 + 1.1 = 2.3 above the client's origin.
  platform::GameObject& bubble = parent.scene()->CreateObject(name, &parent.transform);
  bubble.transform.SetLocalPosition({0, kBodyHeight + 1.1f, 0});
  AddShape(bubble, "Board", MeshShape::Sphere, {0.9f, 0.7f, 0.25f}, {1, 1, 1, 0.95f});
  AddShape(bubble, "Sign", sign, {0.35f, 0.35f, 0.3f}, color);
  bubble.SetActive(false);
  return bubble;
}

}  // namespace

void BuildClient(platform::GameObject& map, const ClientData& data) {
  platform::Scene& scene = *map.scene();
  platform::GameObject& client = scene.CreateObject("Client", &map.transform);
  // Position and facing go through the setters that are not local, so the data gives them in world
  // terms and not as offsets from the map object.
  client.transform.SetPosition(data.position);
  client.transform.SetEulerAngles({0, data.facing, 0});
  platform::GameObject& body = AddShape(client, "Body", MeshShape::Capsule, {0.8f, kBodyHeight, 0.8f},
                                        {0.85f, 0.35f, 0.45f, 1}, {0, kBodyHeight * 0.5f, 0});
  AddShape(body, "Head", MeshShape::Sphere, {0.6f, 0.6f, 0.6f}, {0.98f, 0.85f, 0.7f, 1}, {0, kBodyHeight * 0.6f, 0});
  AddShape(body, "Hat", MeshShape::Cone, {0.7f, 0.4f, 0.7f}, {0.3f, 0.25f, 0.6f, 1}, {0, kBodyHeight * 0.6f + 0.4f, 0});

  auto& trigger = client.AddComponent<platform::SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = kTalkRadius;
  // The centre is raised by 0.5, so at ground level the sphere reaches a little less than its
  // radius: the root of 2.2² - 0.5², about 2.14.
  trigger.center = {0, 0.5f, 0};
  auto& animator = client.AddComponent<platform::Animator>();
  animator.controller = ClientAnimations();

  auto& component = client.AddComponent<Client>();
  component.myanimator = &animator;
  // The list is read by position: open first, then achieved, then done. Keep this order when
  // adding or changing a bubble.
  component.Infos = {&AddBubble(client, "InfoOpen", MeshShape::Cone, {1, 0.6f, 0.1f, 1}),
                     &AddBubble(client, "InfoAchieved", MeshShape::Cube, {0.3f, 0.75f, 0.35f, 1}),
                     &AddBubble(client, "InfoDone", MeshShape::Sphere, {1, 0.82f, 0.2f, 1})};
}

}  // namespace content
