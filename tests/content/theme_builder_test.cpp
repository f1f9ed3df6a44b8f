// Each map's setting: its own kinds of prop, nothing solid where the gameplay happens, the flat
// kinds walked over, the world beyond kept beyond the fence, and broken theme files named.
#include "content/objects/theme_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/models/prop_models.h"
#include "content/models/theme_props.h"
#include "content/readers/embedded_files.h"
#include "platform/physics.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_data.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// What a map's setting built, by map.
struct Built {
  std::set<std::string> kinds;
  // Points at objects under the map's root in the harness's scene, so it holds only while those
  // objects live.
  std::vector<const GameObject*> props;
  std::vector<const GameObject*> beyond;
};

class ThemeBuilderTest : public ::testing::Test {
protected:
  // Builds a map's theme at the first request and keeps the result, so the tests that loop over
  // the maps can ask again without a second root appearing in the scene. The reference stays good
  // while other maps are added, because std::map doesn't move its elements.
  const Built& Map(int index) {
    auto it = built_.find(index);
    if (it != built_.end()) return it->second;
    const content::GameData& data = testing_support::ShippedData();
    GameObject& root = h_.scene().CreateObject("Map" + std::to_string(index));
    content::BuildTheme(root, data.maps[index], data.themes[index], static_cast<std::uint32_t>(index));
    Built built;
    // The builder has to leave a child named "ThemeProps" under the root, and "Beyond" as well,
    // since both results are dereferenced straight away.
    const platform::Transform& props = *root.transform.Find("ThemeProps");
    for (std::size_t i = 0; i < props.childCount(); ++i) {
      const GameObject& prop = props.GetChild(i).gameObject;
      // Cuts the prefix off by length alone, so "Prop_slide" is kept as "slide". Every child here
      // is expected to be named that way.
      built.kinds.insert(prop.name.substr(std::string("Prop_").size()));
      built.props.push_back(&prop);
    }
    const platform::Transform& beyond = *root.transform.Find("Beyond");
    for (std::size_t i = 0; i < beyond.childCount(); ++i) built.beyond.push_back(&beyond.GetChild(i).gameObject);
    // The assignment yields the element inside the map, so the returned reference is to the stored
    // copy and not to the local.
    return built_[index] = std::move(built);
  }

  // Declared before built_, so that it is destroyed after it and the pointers kept there don't
  // outlive the scene.
  testing_support::Harness h_;
  std::map<int, Built> built_;
};

// Every place the cleaner must reach or the truck must pass.
std::vector<Vec3> PlayPlaces(const content::MapData& map) {
  // Single spots first, then each point of the cart's path and the lists that vary by map. A group
  // counts by its centre alone, and the dust box only where the map has one.
  std::vector<Vec3> places{map.cart.zone,   map.cart.dump, map.moneySpawner,
                           map.upgradeZone, map.boostZone, map.client.position};
  places.insert(places.end(), map.cart.path.begin(), map.cart.path.end());
  if (map.dustBox) places.push_back(*map.dustBox);
  for (const auto& screw : map.screws) places.push_back(screw.position);
  for (const auto& bush : map.bushes) places.push_back(bush.position);
  for (const auto& group : map.groups) places.push_back(group.center);
  return places;
}

// Distance on the ground from a point to the nearest point of the box, height ignored. For a box
// from 1 to 3 in x and -1 to 1 in z, the point (0, 0, 0) clamps to (1, 0) and the gap is 1. A
// point inside clamps to itself and gives 0, which fails any clearance check.
float GapToBox(const Vec3& at, const platform::Bounds& box) {
  const float x = std::clamp(at.x, box.min().x, box.max().x);
  const float z = std::clamp(at.z, box.min().z, box.max().z);
  return std::hypot(at.x - x, at.z - z);
}

TEST_F(ThemeBuilderTest, EveryMapHasFiveKindsOfPropThatNoOtherMapHas) {
  for (int m = 0; m < content::kMapCount; ++m) {
    // A copy, because the kinds shared with other maps are struck out of it and the stored set
    // must stay whole for the next rounds.
    std::set<std::string> own = Map(m).kinds;
    for (int other = 0; other < content::kMapCount; ++other)
      if (other != m)
        for (const std::string& kind : Map(other).kinds) own.erase(kind);
    EXPECT_GE(own.size(), 5u) << "map " << m;
  }
}

TEST_F(ThemeBuilderTest, SolidPropsStandAlongTheFenceAndClearOfThePlay) {
  // A cleaner of radius 0.4 walks between a solid prop and whatever he comes for.
  constexpr float kWayThrough = 1.2f;
  constexpr float kTall = 1.8f;
  for (int m = 0; m < content::kMapCount; ++m) {
    const content::MapData& map = testing_support::ShippedData().maps[m];
    const float half = map.size / 2;
    for (const GameObject* prop : Map(m).props) {
      const auto* solid = prop->GetComponent<platform::BoxCollider>();
      // Props without a collider are walked over, so they may lie anywhere.
      if (!solid) continue;
      const Vec3 at = prop->transform.position();
      // The larger of the two distances tells how near the prop is to its closest side: with a
      // half of 20, a prop at (-19, 0, 4) measures 19. The 0.01 leaves room for float rounding on
      // props placed exactly at the inset.
      EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), half - content::kEdgeInset - 0.01f)
          << "map " << m << ": " << prop->name << " stands inside the play area";
      // The camera looks north over the cleaner: anything tall elsewhere would stand in its way.
      if (solid->size.y > kTall) {
        // No absolute value here, unlike above: only the side with positive z will do for a tall
        // prop.
        EXPECT_GT(at.z, half - content::kEdgeInset - 0.01f)
            << "map " << m << ": tall " << prop->name << " off the far fence";
      }
      for (const Vec3& place : PlayPlaces(map))
        EXPECT_GT(GapToBox(place, solid->bounds()), kWayThrough)
            << "map " << m << ": " << prop->name << " stands on (" << place.x << ", " << place.z << ")";
    }
  }
}

TEST_F(ThemeBuilderTest, TheFlatKindsAreWalkedOverAndTheOthersBlock) {
  GameObject& parent = h_.scene().CreateObject("Kinds");
  for (const auto& [kind, build] : content::ThemePropBuilders()) {
    content::BuildProp(parent, {kind, {0, 0, 0}, 0});
    // The prop just built is the parent's last child, as the earlier kinds stay under the same
    // parent.
    const GameObject& prop = parent.transform.GetChild(parent.transform.childCount() - 1).gameObject;
    // Compares two yes-or-no answers, so it fails both for a flat kind that has a collider and for
    // a standing kind that has none.
    EXPECT_EQ(prop.GetComponent<platform::BoxCollider>() == nullptr, content::FlatThemeProps().count(kind) > 0) << kind;
  }
}

TEST_F(ThemeBuilderTest, TheWorldBeyondStaysOutsideTheFence) {
  for (int m = 0; m < content::kMapCount; ++m) {
    const float half = testing_support::ShippedData().maps[m].size / 2;
    std::size_t things = 0;
    for (const GameObject* thing : Map(m).beyond) {
      // These two are neither held to the position rule nor counted, so a map with nothing else
      // beyond its fence fails below.
      if (thing->name == "Surround" || thing->name == "Water") continue;
      const Vec3 at = thing->transform.position();
      EXPECT_GT(std::max(std::abs(at.x), std::abs(at.z)), half) << "map " << m << ": " << thing->name;
      ++things;
    }
    EXPECT_GT(things, 0u) << "map " << m << " has nothing beyond its fence";
  }
}

// The shipped theme of map 3 with one piece of text replaced.
content::ThemeData Theme(const std::string& replace, const std::string& with) {
  std::string text(content::EmbeddedFiles().at("themes/map3.json"));
  // Finds the first match only, which is why the expected messages name entry 0 of a list. If the
  // text is gone from the theme, the check below fails the test instead of letting an unchanged
  // theme pass unnoticed.
  const std::size_t at = text.find(replace);
  EXPECT_NE(at, std::string::npos) << replace;
  if (at != std::string::npos) text.replace(at, replace.size(), with);
  return content::ReadTheme(content::ContentFile::Parse("themes/map3.json", text));
}

struct BrokenTheme {
  const char* name;
  std::string replace;
  std::string with;
  std::string message;
};

class ThemeDataBrokenTest : public ::testing::TestWithParam<BrokenTheme> {};

TEST_P(ThemeDataBrokenTest, NamesTheFileAndTheField) {
  const BrokenTheme& c = GetParam();
  // Stays empty when nothing is thrown, and since each case expects a text, a broken theme that is
  // accepted fails the comparison.
  std::string message;
  try {
    Theme(c.replace, c.with);
  } catch (const content::ContentError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, c.message);
}

// Each case swaps one piece of the shipped theme for a bad value. The text to replace must match
// the file to the letter, spaces included, so an edit to the first edge, patch or beyond entry of
// map 3 may need the same edit here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeDataBrokenTest,
    ::testing::Values(
        BrokenTheme{"unknownKind", "\"kind\": \"football_goal\"", "\"kind\": \"castle\"",
                    "themes/map3.json: edge[0].kind: unknown theme prop kind 'castle'"},
        BrokenTheme{"badSide", "\"side\": \"north\"", "\"side\": \"up\"",
                    "themes/map3.json: edge[0].side: expected north, south, east or west"},
        BrokenTheme{"alongPastTheCorner", "\"along\": -0.75", "\"along\": -3",
                    "themes/map3.json: edge[0].along: must be from -1 to 1, got -3"},
        BrokenTheme{"standingPatch", "{\"kind\": \"hopscotch\"", "{\"kind\": \"slide\"",
                    "themes/map3.json: patches[0].kind: 'slide' stands up; only flat kinds may lie on the ground"},
        BrokenTheme{"unknownBeyond", "\"kind\": \"hedge\"", "\"kind\": \"castle\"",
                    "themes/map3.json: beyond[0].kind: unknown kind 'castle'"},
        BrokenTheme{"denseBand", "\"spacing\": 3.4", "\"spacing\": 0.01",
                    "themes/map3.json: beyond[0].spacing: must be from 1.5 to 200, got 0.01"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
