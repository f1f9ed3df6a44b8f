/*
 * Puts four components of different classes on one object and looks each up by its own class, by
 * classes above it and by classes it does not belong to. Results are compared by address with the
 * object's component list, so a lookup must return the very component that was added and not
 * merely one of a fitting type.
 */
#include <gtest/gtest.h>

#include "platform/component.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

using platform::BoxCollider;
using platform::CharacterController;
using platform::Collider;
using platform::Component;
using platform::GameObject;
using platform::Graphic;
using platform::Image;
using platform::SphereCollider;
using platform::Text;

namespace {

class Marker : public Component {};
// Two levels below Component, the second naming the first as its base.
class Tool : public Component {};
// ComponentBase states the link from Wrench to Tool in a form templates can read; the lookup by
// Tool below depends on it.
class Wrench : public Tool {
public:
  using ComponentBase = Tool;
};

class ComponentLookupTest : public ::testing::Test {
protected:
  testing_support::Harness h;
};

// Lookups by the class added, by each class above it, and by classes it is not.
TEST_F(ComponentLookupTest, FindsAComponentByItsClassAndEveryClassAboveIt) {
  GameObject& o = h.Make("O", [](GameObject& root) {
    root.AddComponent<Marker>();
    root.AddComponent<BoxCollider>();
    root.AddComponent<Text>();
    root.AddComponent<Wrench>();
  });
  // The list keeps the order of adding, so index 0 is the Marker, 1 the box collider, 2 the text
  // and 3 the wrench.
  const auto& added = o.components();
  ASSERT_EQ(added.size(), 4u);

  EXPECT_EQ(o.GetComponent<Marker>(), added[0].get());
  EXPECT_EQ(o.GetComponent<Collider>(), added[1].get());
  EXPECT_EQ(o.GetComponent<BoxCollider>(), added[1].get());
  EXPECT_EQ(o.GetComponent<SphereCollider>(), nullptr);
  EXPECT_EQ(o.GetComponent<CharacterController>(), nullptr);
  EXPECT_EQ(o.GetComponent<Graphic>(), added[2].get());
  EXPECT_EQ(o.GetComponent<Text>(), added[2].get());
  EXPECT_EQ(o.GetComponent<Image>(), nullptr);
  EXPECT_EQ(o.GetComponent<Tool>(), added[3].get());
  EXPECT_EQ(o.GetComponent<Wrench>(), added[3].get());
  // When several components fit, the single lookup returns the one added first.
  EXPECT_EQ(o.GetComponent<Component>(), added[0].get());
  EXPECT_EQ(o.GetComponents<Component>().size(), 4u);

  const Component& text = *added[2];
  EXPECT_EQ(platform::ComponentCast<Graphic>(&text), added[2].get());
  EXPECT_EQ(platform::ComponentCast<Image>(&text), nullptr);
  // A null pointer casts to null, so callers may pass on a failed lookup.
  EXPECT_EQ(platform::ComponentCast<Text>(static_cast<const Component*>(nullptr)), nullptr);
}

}  // namespace
