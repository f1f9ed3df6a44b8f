// Pump: the backpack that takes in the cleaned garbage, turns full at its capacity, adds a
// bag at the tenth bush of each filling and drags its bags behind the player in a stack.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene.h"

class Pump : public platform::Component {
public:
  static inline platform::Ref<Pump> PumpManeger;

  platform::Template prefabBag;
  std::vector<platform::Ref<platform::GameObject>> prefabBags;
  platform::Ref<platform::GameObject> PosSpawn;
  float mass = 0;
  float massmax = 0;
  int bushindex = 0;
  std::vector<platform::Ref<platform::GameObject>> prefabBagPool;

  static float CalculateValue(int n);
  void AddMass(float m, float id);
  void CheckFull();
  void SpawnBag();
  platform::GameObject& GetBag(const platform::Vec3& pos);
  void MoveBag();
  void SetBags();
  void CheckBag();
  void ReturnBag(platform::GameObject& bag, float time);
  void IsFull();
  // The pump is emptied at the cart or the dustbox: its load is gone and the vacuum cleans
  // again. The stored load is cleared apart, only when bags actually left.
  void Empty();
  void ForgetStoredLoad();
  // Takes over every bag of the pump this one replaces: the carried ones (appended in order),
  // the ones it may reuse, and the ones still waiting to go back to the pool, whose wait
  // would otherwise die with the old pump's switched-off object and leave them out for good.
  void AdoptBags(Pump& previous);

  void Awake() override;
  void Start() override;

private:
  struct Returning {
    platform::Ref<platform::GameObject> bag;
    double due;
  };
  platform::Routine DeactivateBulletDelayed(platform::Ref<platform::GameObject> bag, float time);
  void AddToPool(const platform::Ref<platform::GameObject>& bag);
  std::vector<Returning> returning_;
  platform::Vec3 Forward() const;
};
