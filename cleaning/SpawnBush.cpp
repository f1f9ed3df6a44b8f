/*
 * Fills the map at start with randomly placed and turned bush copies; entry i of every list
 * describes group i, so the other lists need at least as many entries as bush.
 */
#include "cleaning/SpawnBush.h"

#include <cmath>

#include "cleaning/Bush.h"
#include "platform/time.h"

void SpawnBush::Start() {
  for (int i = 0; i < static_cast<int>(bush.size()); ++i) Spawnbush(i);
}

void SpawnBush::Spawnbush(int i) {
  const float c = count[i];
  if (c <= 0) return;
  // With c = 100 and n = 1, r is about 5.64, the furthest offset along either axis. A fractional c
  // rounds up: 2.5 makes 3 copies.
  const float r = std::sqrt(c / (static_cast<float>(n) * 3.1415927f));
  for (int made = 0; static_cast<float>(made) < c; ++made) {
    const float dx = platform::Random::Range(-r, r);
    const float dz = platform::Random::Range(-r, r);
    platform::GameObject& copy =
        platform::Instantiate(bush[i], pos[i] + platform::Vec3(dx, 0, dz), platform::kIdentity);
    copy.transform.SetParent(&gameObjects[i]->transform, true);
    const int a = platform::Random::Range(0, 360);
    const int b = platform::Random::Range(0, 360);
    const int e = platform::Random::Range(0, 360);
    // Turns the visual, not the root that carries the collider.
    copy.GetComponent<Bush>()->bush->transform.SetRotation(
        platform::Euler(static_cast<float>(a), static_cast<float>(b), static_cast<float>(e)));
  }
}
