/*
 * Builds each map as a template and registers it by number. A template only holds data until its
 * build function runs; then the ground and the individually placed bushes are created at once,
 * while the bush groups are handed to SpawnBush as lists.
 */
#include "content/map_templates.h"

#include <string>

#include "cleaning/BushManeger.h"
#include "cleaning/SpawnBush.h"
#include "content/bush_template.h"
#include "content/shapes.h"
#include "platform/assets.h"

namespace content {

platform::Template MapTemplate(int index, const MapData& map, const BushData& bushes) {
  // Both captures are copies, so the template can be built after the caller's data is gone.
  return {"Map" + std::to_string(index), [map, bushes](platform::GameObject& root) {
            platform::Scene& scene = *root.scene();
            AddShape(root, "Ground", platform::MeshShape::Cube, {map.size, 0.1f, map.size}, map.groundColor,
                     {0, -0.05f, 0})
                .GetComponent<platform::MeshRenderer>()
                ->castShadows = false;
            root.AddComponent<BushManeger>();

            platform::GameObject& placed = scene.CreateObject("Bushes", &root.transform);
            for (std::size_t i = 0; i < map.bushes.size(); ++i) {
              const auto source = BushTemplate(map.bushes[i].kind, bushes);
              platform::GameObject& bush = scene.CreateObject(source.name, &placed.transform);
              source.build(bush);
              // Set after the build, so the map's position has the last word.
              bush.transform.SetLocalPosition(map.bushes[i].position);
            }

            auto& spawner = scene.CreateObject("BushGroups", &root.transform).AddComponent<SpawnBush>();
            spawner.n = map.density;
            // The four lists run in parallel: entry g of each belongs to group g, so add to all or
            // none.
            for (std::size_t g = 0; g < map.groups.size(); ++g) {
              spawner.bush.push_back(BushTemplate(map.groups[g].kind, bushes));
              spawner.pos.push_back(map.groups[g].center);
              spawner.count.push_back(map.groups[g].count);
              spawner.gameObjects.push_back(
                  &scene.CreateObject("Group" + std::to_string(g), &spawner.gameObject().transform));
            }
          }};
}

void RegisterMapTemplates(const GameData& data) {
  for (int i = 0; i < kMapCount; ++i)
    platform::Addressables::Register("Map" + std::to_string(i), MapTemplate(i, data.maps[i], data.bushes));
}

}  // namespace content
