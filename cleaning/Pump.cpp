#include "cleaning/Pump.h"

#include <algorithm>
#include <limits>

#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Vacuum.h"
#include "platform/animation.h"
#include "platform/prefs_store.h"
#include "platform/time.h"
#include "saved/SavedKeys.h"
#include "saved/SavedValues.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

// A bag comes at most every ten bushes and a map holds at most 5000, so one map's worth is
// 500 bags; twice that leaves room for bags carried over from an earlier day.
constexpr int kMostBags = 1000;
// The pump counts bushes up to 50 and starts again; the 50 itself is stored before the restart.
constexpr int kLastBushIndex = 50;

}  // namespace

float Pump::CalculateValue(int n) {
  // Each step adds more than the one before: level 0 holds 80, level 1 holds 105, level 2 holds
  // 135 and level 3 holds 170.
  float capacity = 80.0f;
  for (int level = 1; level <= n; ++level) capacity = capacity + 20.0f + 5.0f * static_cast<float>(level);
  return capacity;
}

void Pump::Awake() { PumpManeger = this; }

void Pump::Start() {
  mass = saved::Float(keys::mass, 0, std::numeric_limits<float>::max());
  massmax = CalculateValue(PlayerManeger::Maneger->GarbageCapacityLv);
  bushindex = saved::Int(keys::bushindex, 0, kLastBushIndex);
  // The saved mass may already be at the limit, so the test runs at once; it needs massmax, which
  // is why that is set first.
  CheckFull();
}

void Pump::AddMass(float m, float) {
  mass = mass + m;
  bushindex = bushindex + 1;
  PrefsStore::SetFloat(keys::mass, mass);
  PrefsStore::SetInt(keys::bushindex, bushindex);
  if (bushindex == 10) {
    // The stack stops at the most bags a save may hold, so what is stored is what comes back.
    if (prefabBags.size() < static_cast<std::size_t>(kMostBags)) SpawnBag();
    PrefsStore::SetInt(keys::totalbag, static_cast<int>(prefabBags.size()));
  }
  if (bushindex >= 50) bushindex = 0;
  CheckFull();
}

void Pump::CheckFull() {
  // The boost adds half the capacity it was taken at; capacity never shrinks.
  if (mass >= saved::Float(keys::boostGC, 0, massmax) + massmax) {
    Full::full->TurnOn();
    Vacuum::VacuumManeger->canClean = false;
    bushindex = 0;
  }
}

void Pump::Empty() {
  mass = 0;
  bushindex = 0;
  Full::full->TurnOff();
  Vacuum::VacuumManeger->canClean = true;
}

void Pump::ForgetStoredLoad() {
  PrefsStore::SetInt(keys::totalbag, 0);
  PrefsStore::SetFloat(keys::mass, 0.0f);
  PrefsStore::SetInt(keys::bushindex, 0);
}

Vec3 Pump::Forward() const { return transform().rotation() * Vec3(0, 0, 1); }

void Pump::SpawnBag() {
  const Vec3 base = prefabBags.empty() ? PosSpawn->transform.position() : prefabBags.back()->transform.position();
  prefabBags.push_back(&GetBag(base - Forward()));
}

GameObject& Pump::GetBag(const Vec3& pos) {
  // A bag stays listed while in use, and being active is what marks it as taken. Empty references
  // are skipped.
  for (auto& pooled : prefabBagPool) {
    if (pooled && !pooled->activeInHierarchy()) {
      pooled->SetActive(true);
      pooled->transform.SetPosition(pos);
      return *pooled;
    }
  }
  GameObject& bag = platform::Instantiate(prefabBag, pos, platform::kIdentity);
  prefabBagPool.push_back(&bag);
  return bag;
}

void Pump::MoveBag() {
  if (prefabBags.empty()) return;
  // The longest step a bag may take this frame: a total of 5 at 0.02 seconds allows 0.1 units,
  // whatever the frame rate.
  const float s = platform::Time::DeltaTime() * Player::PlayerManager->total;
  const Vec3 anchor = PosSpawn->transform.position() - Forward();
  // A bag that stays where it is is not moved: a long train of bags behind a cleaner standing
  // still costs nothing.
  auto follow = [s](platform::Transform& bag, const Vec3& target) {
    const Vec3 from = bag.position();
    const Vec3 to = platform::MoveTowards(from, target, s);
    if (to != from) bag.SetPosition(to);
  };
  follow(prefabBags[0]->transform, anchor);
  // Runs front to back, so each bag chases the place its leader has already reached this frame.
  // The first bag closer than one unit ends the whole loop, and those behind it keep their places.
  for (std::size_t i = 1; i < prefabBags.size(); ++i) {
    auto& bag = prefabBags[i]->transform;
    const Vec3 ahead = prefabBags[i - 1]->transform.position();
    if (glm::distance(bag.position(), ahead) < 1.0f) return;
    follow(bag, ahead);
  }
}

void Pump::SetBags() {
  prefabBagPool.clear();
  Vec3 place = PosSpawn->transform.position();
  for (auto& bag : prefabBags) {
    place = place - Forward();
    bag->transform.SetPosition(place);
    prefabBagPool.push_back(bag);
  }
}

void Pump::CheckBag() {
  const int count = saved::Int(keys::totalbag, 0, kMostBags);
  for (int i = 0; i < count; ++i) SpawnBag();
}

void Pump::ReturnBag(GameObject& bag, float time) {
  // The due time is noted beside the coroutine so that AdoptBags can work out how much of the wait
  // is left.
  returning_.push_back({&bag, platform::Time::GameTime() + time});
  StartCoroutine(DeactivateBulletDelayed(&bag, time));
}

platform::Routine Pump::DeactivateBulletDelayed(platform::Ref<GameObject> bag, float time) {
  co_await platform::WaitForSeconds{time};
  std::erase_if(returning_, [&](const Returning& r) { return r.bag == bag; });
  if (bag) bag->SetActive(false);
}

void Pump::AddToPool(const platform::Ref<GameObject>& bag) {
  // The same bag can arrive from the old pump's pool, its train and its waiting list, so the
  // search keeps it from being listed twice.
  if (bag && std::find(prefabBagPool.begin(), prefabBagPool.end(), bag) == prefabBagPool.end())
    prefabBagPool.push_back(bag);
}

void Pump::AdoptBags(Pump& previous) {
  prefabBags.insert(prefabBags.end(), previous.prefabBags.begin(), previous.prefabBags.end());
  for (const auto& bag : previous.prefabBagPool) AddToPool(bag);
  for (const auto& bag : previous.prefabBags) AddToPool(bag);
  const double now = platform::Time::GameTime();
  for (const auto& pending : previous.returning_) {
    if (!pending.bag) continue;
    AddToPool(pending.bag);
    // A bag due at 12.0 when the clock shows 11.4 waits another 0.6 seconds, and an overdue one
    // waits zero. ReturnBag appends to this pump's list, not to the one being walked.
    ReturnBag(*pending.bag, static_cast<float>(std::max(0.0, pending.due - now)));
  }
  previous.returning_.clear();
}

void Pump::IsFull() {
  auto* animator = gameObject().GetComponent<platform::Animator>();
  animator->Play(Full::full->isfull ? "Player_full" : "Player_def");
}
