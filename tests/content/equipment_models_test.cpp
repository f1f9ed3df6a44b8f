/*
 * Checks that a higher level of an equipment model looks bigger than the level below it. The test
 * runs once for each Line, which pairs a printable name with the function that builds the model.
 * It instantiates the levels in rising order and compares PartCount and Bulk with the totals kept
 * from the previous pass, so the order of the loop matters.
 */
#include "content/models/equipment_models.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/harness.h"

namespace {

std::size_t PartCount(const platform::GameObject& object) {
  // An object without a renderer adds nothing itself, but its children are still counted: a bare
  // root holding two rendered parts gives 2.
  std::size_t count = object.GetComponent<platform::MeshRenderer>() ? 1 : 0;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    count += PartCount(object.transform.GetChild(i).gameObject);
  return count;
}

// The summed volume of the parts' boxes, as a measure of the model's bulk.
float Bulk(const platform::GameObject& object) {
  float extent = 0;
  if (const auto* look = object.GetComponent<platform::MeshRenderer>()) {
    const platform::Vec3 size = look->bounds().size;
    extent = size.x * size.y * size.z;
  }
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    extent += Bulk(object.transform.GetChild(i).gameObject);
  return extent;
}

struct Line {
  const char* name;
  std::function<platform::Template(int, const content::EquipmentData&, int)> model;
};

class EquipmentModelsTest : public ::testing::TestWithParam<Line> {};

// An upgrade must show: every level has more parts and more bulk than the one below.
TEST_P(EquipmentModelsTest, EachLevelHasMorePartsAndBulkThanTheOneBelow) {
  testing_support::Harness h;
  const content::EquipmentData equipment = content::LoadGameData().equipment;
  // Starting from 0 makes level 0 need at least one rendered part with a box of some volume.
  std::size_t partsBelow = 0;
  float bulkBelow = 0;
  for (int level = 0; level < content::kModelCount; ++level) {
    const platform::GameObject& model = platform::Instantiate(GetParam().model(level, equipment, 8));
    EXPECT_GT(PartCount(model), partsBelow) << "level " << level;
    EXPECT_GT(Bulk(model), bulkBelow) << "level " << level;
    partsBelow = PartCount(model);
    bulkBelow = Bulk(model);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, EquipmentModelsTest,
                         ::testing::Values(Line{"Pump", content::PumpModel}, Line{"Vacuum", content::VacuumModel}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
