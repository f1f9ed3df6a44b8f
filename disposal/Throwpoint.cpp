/*
 * Throws coins from this object, one at a time, until the money counted in moneyspawn reaches the
 * budget in moneycanspawn. Start restores both figures from the prefs store, RenewBudget sets a
 * new budget, and both then start the same coroutine. The flag isSpawningMoney, set by
 * CheckScoreCondition, keeps a second loop from running beside the first.
 */
#include "disposal/Throwpoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "disposal/Money.h"
#include "platform/physics.h"
#include "platform/prefs_store.h"
#include "platform/time.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

constexpr float kCoinValue = 100;
constexpr float kMaxLyingCoins = 30;
constexpr float kSecondsBetweenCoins = 5;

}  // namespace

// Widened: a large total mass gives more money than an int holds. Only whole steps of 30 count.
float Throwpoint::ReleasedMoney(int totalmassbush) {
  // Integer division drops the remainder: a mass of 89 makes 2 steps and so 200 money.
  const std::int64_t steps = std::int64_t(totalmassbush) / 30;
  return static_cast<float>(steps * 100);
}

void Throwpoint::RenewBudget(int totalmassbush) {
  moneycanspawn = ReleasedMoney(totalmassbush);
  ThrowPoint();
  PrefsStore::SetFloat(keys::moneycanspawn, moneycanspawn);
}

void Throwpoint::Start() {
  throwpoint = this;
  moneyspawn = static_cast<float>(saved::Int(keys::moneyhadtake, 0, saved::kIntMax));
  moneycanspawn = saved::Float(keys::moneycanspawn, 0, std::numeric_limits<float>::max());
  ThrowPoint();
}

void Throwpoint::ThrowPoint() { StartCoroutine(CoroutineSpawnMoney()); }

platform::Routine Throwpoint::CoroutineSpawnMoney() {
  // A loop that is still waiting has left the flag set, so another call ends here.
  if (isSpawningMoney) co_return;
  while (CheckScoreCondition()) {
    co_await platform::WaitForSeconds{kSecondsBetweenCoins};
    SpawnMoney();
  }
}

bool Throwpoint::CheckScoreCondition() {
  // With a budget of 200 and moneyspawn at 0, coins go out at 0 and 100, and at 200 the loop ends
  // and clears the flag.
  isSpawningMoney = moneyspawn < moneycanspawn && count < kMaxLyingCoins;
  return isSpawningMoney;
}

void Throwpoint::SpawnMoney() {
  GetMoney();
  count += 1;
  moneyspawn += kCoinValue;
}

platform::Transform* Throwpoint::Grandparent() const {
  platform::Transform* parent = transform().parent();
  return parent ? parent->parent() : nullptr;
}

GameObject& Throwpoint::GetMoney() {
  const float r = platform::Random::Range(1.0f, 2.0f);
  // Normalizing keeps the impulse at length 6 whatever r is, so the random part changes only the
  // direction.
  const Vec3 impulse = 6.0f * glm::normalize(Vec3(2, 2, r));
  const Vec3 at = transform().position();
  auto throwCoin = [&](GameObject& coin) -> GameObject& {
    coin.GetComponent<platform::Rigidbody>()->AddForce(impulse, platform::ForceMode::Impulse);
    return coin;
  };
  for (auto& pooled : prefabMoneyPool) {
    if (pooled && !pooled->activeInHierarchy()) {
      pooled->SetActive(true);
      // A reused coin keeps the scale it had when it was switched off, so it is set back to full
      // size.
      pooled->GetComponent<Money>()->money->transform.SetLocalScale({1, 1, 1});
      pooled->transform.SetPosition(at);
      pooled->transform.SetParent(Grandparent());
      return throwCoin(*pooled);
    }
  }
  GameObject& coin = platform::Instantiate(prefabMoney, at, platform::kIdentity);
  coin.transform.SetParent(Grandparent());
  throwCoin(coin);
  prefabMoneyPool.push_back(&coin);
  return coin;
}
