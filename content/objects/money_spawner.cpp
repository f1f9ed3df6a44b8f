/*
 * Hangs the visible shapes and the throw point from one machine object, so that placing the
 * machine places them all.
 */
#include "content/objects/money_spawner.h"

#include "content/models/shapes.h"
#include "content/objects/coin_template.h"
#include "disposal/Throwpoint.h"
#include "platform/physics.h"

namespace content {

void BuildMoneySpawner(platform::GameObject& map, const platform::Vec3& position) {
  platform::Scene& scene = *map.scene();
  platform::GameObject& machine = scene.CreateObject("MoneySpawner", &map.transform);
  machine.transform.SetPosition(position);
  // The stand is solid; the coins fly out far past it.
  AddShape(machine, "Stand", platform::MeshShape::Cylinder, {0.9f, 1.2f, 0.9f}, {0.55f, 0.45f, 0.2f, 1}, {0, 0.6f, 0})
      .AddComponent<platform::BoxCollider>();
  AddShape(machine, "Top", platform::MeshShape::Sphere, {1.0f, 0.6f, 1.0f}, {1, 0.82f, 0.2f, 1}, {0, 1.3f, 0});
  FadeNearView(machine);
  // Must stay a direct child of the machine: one more level between them would make the machine,
  // not the map, the coins' parent.
  platform::GameObject& mouth = scene.CreateObject("Throwpoint", &machine.transform);
  // The top's upper edge: its middle at 1.3 plus half its height of 0.6.
  mouth.transform.SetLocalPosition({0, 1.6f, 0});
  mouth.AddComponent<Throwpoint>().prefabMoney = CoinTemplate();
}

}  // namespace content
