/*
 * Brings bodies, a character and trigger zones together and checks which enter, stay and exit
 * calls arrive, for whom and in what order. Zone() and Walker() build the usual objects and give
 * each a Listener; all listeners write to the fixture's one list, heard, in the order they are
 * called. After some steps a test reads that list through Heard() for one listener's story,
 * through First() for a single moment, or whole. Distances follow from a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/physics.h"
#include "tests/support/harness.h"

using platform::BoxCollider;
using platform::CharacterController;
using platform::Collider;
using platform::Component;
using platform::GameObject;
using platform::Rigidbody;
using platform::SphereCollider;
using platform::Vec3;

namespace {

// One trigger call as a listener received it, with the walker's place at that moment.
struct Heard {
  std::string line;  // "<listener object> <phase> <other's tag>"
  // Also zero when no walker has been set.
  float walkerX;
};

class Listener : public Component {
public:
  Listener(std::vector<Heard>& heard, const GameObject*& walker) : heard_(heard), walker_(walker) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
  // The listener goes by its object's name and the other side by its tag. The two differ for the
  // walker, which is "Walker" in its own lines and "Player" in those of the zones.
  void Note(const std::string& phase, Collider& other) {
    heard_.push_back({gameObject().name + " " + phase + " " + other.gameObject().tag,
                      walker_ ? walker_->transform.position().x : 0});
  }
  std::vector<Heard>& heard_;
  // A reference to the fixture's pointer, not a copy of it: a zone made before the walker is given
  // a null pointer and must see the walker once Walker() has set it.
  const GameObject*& walker_;
};

// Acts on the other collider the moment it enters.
class Grabber : public Component {
public:
  explicit Grabber(bool destroy) : destroy_(destroy) {}
  void OnTriggerEnter(Collider& other) override {
    // Both ways act from inside a contact call, while other calls for the same step are still to
    // come. Destroying takes the whole object, disabling only the one collider.
    if (destroy_) {
      platform::Destroy(other.gameObject());
    } else {
      other.SetEnabled(false);
    }
  }

private:
  bool destroy_;
};

// The members are built before the constructor's body runs, so the harness already exists when the
// ground is switched off.
class PhysicsTriggerTest : public ::testing::Test {
protected:
  // Walkers glide without ground friction.
  PhysicsTriggerTest() { platform::Physics::SetGroundEnabled(false); }

  // The name doubles as the tag, so a zone reads the same from both sides. For either shape, half
  // is the reach from the centre along an axis: with 1, a box has edges of 2 and a sphere a radius
  // of 1.
  GameObject& Zone(const std::string& name, bool box, const Vec3& position, float half) {
    return h.Make(name, [&](GameObject& zone) {
      zone.tag = name;
      zone.transform.SetPosition(position);
      // Lets the lines after the branch treat both shapes alike.
      Collider* collider;
      if (box) {
        auto& b = zone.AddComponent<BoxCollider>();
        b.size = Vec3(2 * half);
        collider = &b;
      } else {
        auto& s = zone.AddComponent<SphereCollider>();
        s.radius = half;
        collider = &s;
      }
      collider->isTrigger = true;
      zone.AddComponent<Listener>(heard, walker);
    });
  }

  // A solid ball of radius 0.5 on a body that keeps its speed.
  GameObject& Walker(const Vec3& position, const Vec3& velocity) {
    GameObject& made = h.Make("Walker", [&](GameObject& w) {
      w.tag = "Player";
      w.transform.SetPosition(position);
      auto& body = w.AddComponent<Rigidbody>();
      body.useGravity = false;
      body.velocity = velocity;
      w.AddComponent<SphereCollider>();
      w.AddComponent<Listener>(heard, walker);
    });
    // From here on the listeners made earlier can note this walker's x. A second walker would take
    // the first one's place.
    walker = &made;
    return made;
  }

  // What one listener heard, with runs of stays folded into one.
  std::vector<std::string> Heard(const std::string& listener) const {
    // Only equal neighbours among this listener's own lines are folded: enter, stay, stay, exit
    // becomes enter, stay, exit. Lines of other listeners in between do not break a run, and two
    // enters in a row would fold too.
    std::vector<std::string> lines;
    // The space after the name keeps out listeners whose longer name begins the same way.
    for (const auto& entry : heard)
      if (entry.line.starts_with(listener + " ") && (lines.empty() || lines.back() != entry.line))
        lines.push_back(entry.line);
    return lines;
  }
  // Null if the line was never heard. The pointer leads into the list, so it holds only until the
  // next step adds an entry or the list is cleared.
  const ::Heard* First(const std::string& line) const {
    for (const auto& entry : heard)
      if (entry.line == line) return &entry;
    return nullptr;
  }

  testing_support::Harness h;
  // Written ::Heard because inside the fixture the bare name means the member function.
  std::vector<::Heard> heard;
  const GameObject* walker = nullptr;
};

// One straight pass along x beside or through a zone of reach 1 at the origin.
struct PassCase {
  const char* name;
  bool box;
  float offsetZ;  // how far beside the zone's centre the walker passes
  bool meets;
  float enterX;  // walker's x where the volumes first touch
};

class PhysicsTriggerPassTest : public PhysicsTriggerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PhysicsTriggerPassTest, WalkerThroughZoneEntersStaysAndExitsOnBothSides) {
  const PassCase& c = GetParam();
  GameObject& zone = Zone("Zone", c.box, Vec3(0), 1);
  // Listeners hear contacts even while switched off.
  zone.GetComponent<Listener>()->SetEnabled(false);
  Walker(Vec3(-3, 0, c.offsetZ), Vec3(5, 0, 0));  // 0.1 per step
  // Sixty steps of 0.1 take the walker from x = -3 to x = 3, clear of the zone on both sides.
  h.Step(60);

  if (!c.meets) {
    EXPECT_TRUE(heard.empty());
    return;
  }
  EXPECT_EQ(Heard("Walker"), (std::vector<std::string>{"Walker enter Zone", "Walker stay Zone", "Walker exit Zone"}));
  EXPECT_EQ(Heard("Zone"), (std::vector<std::string>{"Zone enter Player", "Zone stay Player", "Zone exit Player"}));
  const auto* enter = First("Walker enter Zone");
  const auto* exit = First("Walker exit Zone");
  ASSERT_TRUE(enter && exit);
  // Contact is looked for once per step, so it may be noticed up to one step of 0.1 late but not
  // early: for -1.5, anywhere from -1.5 to -1.4. The small extra allows for rounding.
  EXPECT_GE(enter->walkerX, c.enterX - 1e-3f);
  EXPECT_LE(enter->walkerX, c.enterX + 0.1f + 1e-3f);
  // The zone is symmetrical, so the volumes part at the mirrored x, again noticed up to one step
  // late.
  EXPECT_GE(exit->walkerX, -c.enterX - 1e-3f);
  EXPECT_LE(exit->walkerX, -c.enterX + 0.1f + 1e-3f);
}

// Two spheres touch when their centres are 1 + 0.5 = 1.5 apart: at an offset of 1.2 that is x =
// -sqrt(2.25 - 1.44) = -0.9, and at 1.6 they never do. The box's edge at z = 1 is only 0.2 away,
// so the ball meets the corner sqrt(0.25 - 0.04) = 0.4583 before x = -1.
INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsTriggerPassTest,
                         ::testing::Values(PassCase{"SphereHeadOn", false, 0, true, -1.5f},
                                           PassCase{"BoxHeadOn", true, 0, true, -1.5f},
                                           // Beside the centre a sphere is met later than a box's corner.
                                           PassCase{"SphereOffCentre", false, 1.2f, true, -0.9f},
                                           PassCase{"BoxCorner", true, 1.2f, true, -1.4583f},
                                           PassCase{"SpherePassingBy", false, 1.6f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, StaticZoneMovedByCodeIsFoundAtItsNewPlace) {
  GameObject& map = h.Make("Map", [](GameObject&) {});
  h.world().BeginBatch();
  // Built by hand because Zone() gives no parent. It has no listener, so only the walker's side is
  // recorded.
  GameObject& zone = h.scene().CreateObject("Zone", &map.transform);
  zone.tag = "Zone";
  zone.transform.SetLocalPosition(Vec3(50, 0, 0));
  zone.AddComponent<SphereCollider>().isTrigger = true;
  h.world().EndBatch();
  Walker(Vec3(0), Vec3(0));
  h.Step(2);
  EXPECT_TRUE(heard.empty());

  map.transform.SetPosition(Vec3(-50, 0, 0));  // moving the parent carries the zone onto the walker
  h.Step();
  // The map is now at x = -50, so this puts the zone at (0, 0, 100) in the world, away from the
  // walker. Each contact lasted a single step, hence no stay in between.
  zone.transform.SetLocalPosition(Vec3(50, 0, 100));
  h.Step();
  EXPECT_EQ(Heard("Walker"), (std::vector<std::string>{"Walker enter Zone", "Walker exit Zone"}));
}

TEST_F(PhysicsTriggerTest, ZoneAddedUnderAnObjectThatAlreadyMovedIsCarriedByItsNextMove) {
  GameObject& map = h.Make("Map", [](GameObject&) {});
  GameObject& holder = h.scene().CreateObject("Holder", &map.transform);
  holder.transform.SetLocalPosition(Vec3(50, 0, 0));
  Walker(Vec3(0), Vec3(0));
  map.transform.SetPosition(Vec3(0, 0, 10));  // moved while nothing below it collides
  h.Step(2);

  // It starts at its holder's place, (50, 0, 10) in the world, clear of the walker. The map's next
  // move brings it to the origin.
  GameObject& zone = h.scene().CreateObject("Zone", &holder.transform);
  zone.tag = "Zone";
  zone.AddComponent<SphereCollider>().isTrigger = true;
  h.Step();
  map.transform.SetPosition(Vec3(-50, 0, 0));
  h.Step();
  EXPECT_EQ(Heard("Walker"), (std::vector<std::string>{"Walker enter Zone"}));
}

TEST_F(PhysicsTriggerTest, LargeZoneOverManyCellsIsFoundAnywhereInside) {
  Zone("Field", true, Vec3(0), 200);
  // Well inside the field, which reaches 200 each way, but far from its centre: looking only near
  // the centre would miss it.
  Walker(Vec3(190, 0, -190), Vec3(0));
  h.Step();
  EXPECT_EQ(Heard("Walker"), (std::vector<std::string>{"Walker enter Field"}));
}

TEST_F(PhysicsTriggerTest, StillWalkerMeetsOnlyTheZonesThatStandWhereItIs) {
  Walker(Vec3(0), Vec3(0));
  GameObject& first = Zone("First", false, Vec3(0), 1);
  // The first step gives the enter and the second the stay.
  h.Step(2);
  first.GetComponent<SphereCollider>()->SetEnabled(false);
  Zone("Far", false, Vec3(50, 0, 0), 1);  // filed in the place the first one left
  h.Step(2);
  // Its box reaches from x = 0 to 2, so it touches the walker, which has not moved or changed
  // since the start.
  Zone("Near", true, Vec3(1, 0, 0), 1);
  h.Step();
  // First has no exit line although it was switched off, and Far, 50 units away, does not appear.
  EXPECT_EQ(Heard("Walker"),
            (std::vector<std::string>{"Walker enter First", "Walker stay First", "Walker enter Near"}));
}

// The parameter is true to deactivate the zone's whole object and false to disable just its
// collider.
class PhysicsTriggerSwitchOffTest : public PhysicsTriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerSwitchOffTest, SwitchedOffZoneLeavesWithoutExitAndIsEnteredAgain) {
  const bool deactivateObject = GetParam();
  GameObject& zone = Zone("Zone", false, Vec3(0), 1);
  auto switchZone = [&](bool on) {
    if (deactivateObject) {
      zone.SetActive(on);
    } else {
      zone.GetComponent<SphereCollider>()->SetEnabled(on);
    }
  };
  Walker(Vec3(0), Vec3(0));
  h.Step(2);
  switchZone(false);
  // Nothing is heard in these two steps, neither an exit nor a stay; the contact is forgotten, so
  // switching the zone on again gives a new enter.
  h.Step(2);
  switchZone(true);
  h.Step();
  const std::vector<std::string> walkerHeard{"Walker enter Zone", "Walker stay Zone", "Walker enter Zone"};
  const std::vector<std::string> zoneHeard{"Zone enter Player", "Zone stay Player", "Zone enter Player"};
  EXPECT_EQ(Heard("Walker"), walkerHeard);
  EXPECT_EQ(Heard("Zone"), zoneHeard);
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsTriggerSwitchOffTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ObjectDeactivated" : "ColliderDisabled"; });

class PhysicsTriggerGrabTest : public PhysicsTriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerGrabTest, OtherColliderTakenAwayOnEntryHearsNothingMore) {
  GameObject& first = Zone("First", false, Vec3(0), 1);
  first.AddComponent<Grabber>(GetParam());
  // It overlaps the walker as well and would hear an enter of its own if the first zone did not
  // take the walker away.
  Zone("Second", false, Vec3(0.5f, 0, 0), 1);
  Walker(Vec3(0), Vec3(0));
  // The two further steps show that no late call follows either.
  h.Step(3);
  // The walker's own entry call and the second zone's both come after the first zone's.
  EXPECT_EQ(Heard("First"), (std::vector<std::string>{"First enter Player"}));
  EXPECT_TRUE(Heard("Second").empty());
  EXPECT_TRUE(Heard("Walker").empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsTriggerGrabTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Destroyed" : "Disabled"; });

TEST_F(PhysicsTriggerTest, ChildTriggerOfCharacterMeetsStaticsButNotItsOwnBody) {
  GameObject& player = h.Make("Player", [&](GameObject& p) {
    p.tag = "Player";
    GameObject& nozzle = p.scene()->CreateObject("Vacuum", &p.transform);
    nozzle.tag = "Vacuum";
    auto& range = nozzle.AddComponent<SphereCollider>();
    range.isTrigger = true;
    range.center = Vec3(0, 1, 1);  // not by moving the nozzle: a move would be reported to physics
    range.radius = 1;
    nozzle.AddComponent<Listener>(heard, walker);
    p.AddComponent<Listener>(heard, walker);
  });
  // Added after the nozzle's collider is known as static: from now on it moves with the controller.
  player.AddComponent<CharacterController>().center = Vec3(0, 1, 0);
  h.Make("Bush", [&](GameObject& bush) {
    bush.tag = "Bush";
    // One unit from the centre of the nozzle's range, less than 1 + 0.3, so the two meet. The zone
    // is 0.8 from the bush, less than 0.3 + 0.6, but 1.8 from the range, more than 1 + 0.6.
    bush.transform.SetPosition(Vec3(0, 1, 2));
    bush.AddComponent<SphereCollider>().radius = 0.3f;
    bush.AddComponent<Listener>(heard, walker);
  });
  // A static zone touching the bush only: two statics never meet.
  Zone("Zone", false, Vec3(0, 1, 2.8f), 0.6f);
  h.Step();
  std::vector<std::string> lines;
  // The whole list is compared, not one listener's part, so a call to the player or the zone would
  // fail the test, and so would a changed order.
  for (const auto& entry : heard) lines.push_back(entry.line);
  EXPECT_EQ(lines, (std::vector<std::string>{"Vacuum enter Bush", "Bush enter Vacuum"}));
}

// Picked up (made a child of a moving body), a static trigger travels with it and meets what the
// body passes; set down again, it stays where it was left and the body meets it like any other.
TEST_F(PhysicsTriggerTest, TriggerCarriedByABodyMovesWithItUntilSetDown) {
  GameObject& bag = Zone("Bag", false, Vec3(0, 0, 0), 0.3f);
  Zone("Far", false, Vec3(6, 0, 0), 0.3f);
  GameObject& carrier = Walker(Vec3(0, 0, 0), Vec3(10, 0, 0));
  // With the carrier's own ball off, only the bag can touch the far zone.
  carrier.GetComponent<SphereCollider>()->SetEnabled(false);
  // The bag spends one step as a zone standing by itself, so picking it up afterwards changes
  // something physics already knows.
  h.Step();
  bag.transform.SetParent(&carrier.transform);
  // At 0.2 per step this is 8 units. The two spheres of radius 0.3 overlap while the bag is
  // between x = 5.4 and 6.6.
  h.Step(40);  // carried past x = 6
  EXPECT_EQ(Heard("Far"), (std::vector<std::string>{"Far enter Bag", "Far stay Bag", "Far exit Bag"}));
  bag.transform.SetParent(nullptr);
  const Vec3 setDown = bag.transform.position();
  // The body goes on for another 2 units without the bag.
  h.Step(10);
  EXPECT_EQ(bag.transform.position(), setDown);
  // Drops the lines from the carried trip, so the last check sees only the way back.
  heard.clear();
  carrier.GetComponent<SphereCollider>()->SetEnabled(true);
  carrier.GetComponent<Rigidbody>()->velocity = Vec3(-10, 0, 0);
  // Four units back, from about 2 beyond the bag to about 2 before it; they touch within 0.3 + 0.5
  // = 0.8.
  h.Step(20);
  EXPECT_EQ(Heard("Bag"), (std::vector<std::string>{"Bag enter Player", "Bag stay Player", "Bag exit Player"}));
}

}  // namespace
