// SpawnBush: scatters groups of bush copies at random places around each group's centre
// when the map starts; the spread keeps each group at `n` bushes per square unit.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/scene.h"

class SpawnBush : public platform::Component {
public:
  std::vector<platform::Template> bush;
  std::vector<platform::Vec3> pos;
  std::vector<float> count;
  std::vector<platform::Ref<platform::GameObject>> gameObjects;
  int n = 1;

  void Spawnbush(int i);

  void Start() override;
};
