// Throwpoint: the money spawner. Throws a coin every 5 seconds while the day's money budget
// is not used up and fewer than 30 coins lie on the ground; coins are pooled, never destroyed.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene.h"

class Throwpoint : public platform::Component {
public:
  static inline platform::Ref<Throwpoint> throwpoint;

  platform::Template prefabMoney;
  float count = 0;
  bool isSpawningMoney = false;
  float moneyspawn = 0;
  float moneycanspawn = 0;
  std::vector<platform::Ref<platform::GameObject>> prefabMoneyPool;

  // The budget an unloading releases: 100 for every whole 30 units of mass cleaned.
  static float ReleasedMoney(int totalmassbush);
  // What every unloading with bags does: renew the budget, throw, remember the budget.
  void RenewBudget(int totalmassbush);

  void ThrowPoint();
  platform::Routine CoroutineSpawnMoney();
  bool CheckScoreCondition();
  void SpawnMoney();
  platform::GameObject& GetMoney();

  void Start() override;

private:
  platform::Transform* Grandparent() const;
};
