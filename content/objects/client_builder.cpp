#include "content/objects/client_builder.h"

#include <memory>

#include "content/models/character.h"
#include "content/models/shapes.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "progression/Client.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::MeshShape;

// A figure like the cleaner, in a slate-blue suit with a red tie and a bowler hat.
constexpr FigureLook kLook{1.5f, 0.8f, {0.3f, 0.36f, 0.58f, 1}, {0.32f, 0.33f, 0.38f, 1}, {0.38f, 0.24f, 0.14f, 1}};
constexpr platform::Color kShirt{0.97f, 0.97f, 0.95f, 1};
constexpr platform::Color kTie{0.86f, 0.2f, 0.22f, 1};
constexpr platform::Color kHat{0.2f, 0.17f, 0.16f, 1};
constexpr platform::Color kHand{0.98f, 0.85f, 0.7f, 1};
// Big enough that walking up to the client, not just touching it, opens the requests.
constexpr float kTalkRadius = 2.2f;
// The figure from arm to arm and from hat to shoes: the cleaner stops at it, well inside his
// talking range.
constexpr platform::Vec3 kBodySize{1.1f, 2.4f, 0.8f};

std::shared_ptr<const platform::AnimatorController> ClientAnimations() {
  static const auto controller = [] {
    const platform::Vec3 rest = BodyRest(kLook);
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip sad("Client_sad", 2, true);
    sad.AddKey("Body", AnimatedProperty::Rotation, 0, {12, 0, 0});
    sad.AddKey("Body", AnimatedProperty::Rotation, 1, {16, 0, -4});
    sad.AddKey("Body", AnimatedProperty::Rotation, 2, {12, 0, 0});
    sad.AddKey("Body", AnimatedProperty::Position, 0, rest);
    AddStride(sad, 2, 0);
    platform::AnimationClip fun("Client_fun", 0.6f, true);
    fun.AddKey("Body", AnimatedProperty::Rotation, 0, {0, 0, 0});
    fun.AddKey("Body", AnimatedProperty::Position, 0, rest);
    fun.AddKey("Body", AnimatedProperty::Position, 0.3f, rest + platform::Vec3{0, 0.35f, 0});
    fun.AddKey("Body", AnimatedProperty::Position, 0.6f, rest);
    // A little dance: the feet kick in turn while he hops.
    AddStride(fun, 0.6f, 25);
    c->AddState("Client_sad", std::move(sad));
    c->AddState("Client_fun", std::move(fun));
    return c;
  }();
  return controller;
}

// Sizes in the body's own box, as the figure's head is.
void Dress(platform::GameObject& body) {
  AddDetail(body, "Shirt", MeshShape::Cube, {0.3f, 0.4f, 0.1f}, kShirt, {0, 0.28f, 0.48f});
  AddDetail(body, "Tie", MeshShape::Cube, {0.1f, 0.32f, 0.06f}, kTie, {0, 0.26f, 0.53f});
  AddShape(body, "Hat", MeshShape::Sphere, {0.66f, 0.36f, 0.66f}, kHat, {0, 1.02f, 0});
  AddShape(body, "HatBrim", MeshShape::Cylinder, {0.98f, 0.03f, 0.98f}, kHat, {0, 0.94f, 0});
  // Arms hanging at the sides, the hands just out from the sleeves.
  for (float side : {-1.0f, 1.0f}) {
    AddShape(body, "Arm", MeshShape::Capsule, {0.2f, 0.5f, 0.22f}, kLook.clothes, {0.5f * side, 0.05f, 0})
        .transform.SetLocalEulerAngles({0, 0, 12 * side});
    AddDetail(body, "Hand", MeshShape::Cube, {0.14f, 0.1f, 0.16f}, kHand, {0.56f * side, -0.22f, 0});
  }
}

// A bubble over the head: a white board with a coloured sign - a question while the requests
// are open, a tick once one is achieved, a star when the day is done and paid.
platform::GameObject& AddBubble(platform::GameObject& parent, const std::string& name, MeshShape sign,
                                platform::Color color) {
  platform::GameObject& bubble = parent.scene()->CreateObject(name, &parent.transform);
  bubble.transform.SetLocalPosition({0, kLegLength + kLook.height + 0.9f, 0});
  AddShape(bubble, "Board", MeshShape::Sphere, {0.9f, 0.7f, 0.25f}, {1, 1, 1, 0.95f});
  AddShape(bubble, "Sign", sign, {0.35f, 0.35f, 0.3f}, color);
  bubble.SetActive(false);
  return bubble;
}

}  // namespace

void BuildClient(platform::GameObject& map, const ClientData& data) {
  platform::Scene& scene = *map.scene();
  platform::GameObject& client = scene.CreateObject("Client", &map.transform);
  client.transform.SetPosition(data.position);
  client.transform.SetEulerAngles({0, data.facing, 0});
  Dress(BuildFigure(client, kLook));

  auto& trigger = client.AddComponent<platform::SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = kTalkRadius;
  trigger.center = {0, 0.5f, 0};
  auto& body = client.AddComponent<platform::BoxCollider>();
  body.size = kBodySize;
  body.center = {0, kBodySize.y * 0.5f, 0};
  auto& animator = client.AddComponent<platform::Animator>();
  animator.controller = ClientAnimations();

  auto& component = client.AddComponent<Client>();
  component.myanimator = &animator;
  component.Infos = {&AddBubble(client, "InfoOpen", MeshShape::Cone, {1, 0.6f, 0.1f, 1}),
                     &AddBubble(client, "InfoAchieved", MeshShape::Cube, {0.3f, 0.75f, 0.35f, 1}),
                     &AddBubble(client, "InfoDone", MeshShape::Sphere, {1, 0.82f, 0.2f, 1})};
}

}  // namespace content
