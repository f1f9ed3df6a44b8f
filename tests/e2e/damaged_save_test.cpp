// Saves holding one value that contradicts the rest, or that only another program could have
// written, as a damaged disk or a hand edit leaves them: the autopilot still wins the day on
// each of them, and the game names what it made of the value.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"

namespace {

// One row of the save's table, the value written as SQL so that any type and width fits.
struct Row {
  std::string key;
  std::string type;
  std::string value;
};

Row Int(const std::string& key, std::int64_t value) { return {key, "int", std::to_string(value)}; }
Row Text(const std::string& key, const std::string& value) { return {key, "string", "'" + value + "'"}; }
Row Float(const std::string& key, float value) {
  return {key, "float", std::to_string(std::bit_cast<std::uint32_t>(value))};
}

// The record the game writes after cleaning bushes (or taking screws) first … last - 1.
std::string Record(int first, int last) {
  std::string record;
  for (int id = first; id < last; ++id) record += std::to_string(id) + "/";
  return record;
}

std::vector<Row> OnMap(int map, std::vector<Row> rows) {
  rows.push_back(Int("daytotal", map));
  rows.push_back(Int("daytotaltxt", map));
  return rows;
}

struct DamagedSave {
  const char* name;
  std::vector<Row> rows;
  std::string logged;  // part of the line naming the value; empty when the value is one the game takes as it is
};

class DamagedSaveTest : public e2e::RunDirTest, public ::testing::WithParamInterface<DamagedSave> {
protected:
  void WriteSave(const std::vector<Row>& rows) {
    const std::string path = platform::SaveFilePath(Data());
    ASSERT_NE(platform::SqlitePrefs::Open(path), nullptr);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const Row& row : rows) {
      const std::string sql =
          "INSERT OR REPLACE INTO prefs VALUES('" + row.key + "', '" + row.type + "', " + row.value + ")";
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
          << sql << ": " << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
  }
};

TEST_P(DamagedSaveTest, TheDayIsWonAllTheSame) {
  const DamagedSave& c = GetParam();
  WriteSave(c.rows);
  const auto run = e2e::RunSweepday("--headless --autoplay --days 1 --data-dir " + Data(), true);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  // The autopilot prints a line of its own for each day it wins.
  EXPECT_NE(run.out.find("\n{\"cleaning\":"), std::string::npos) << run.out;
  if (!c.logged.empty()) {
    EXPECT_NE(run.out.find(c.logged), std::string::npos) << c.logged << "\n" << run.out;
  }
}

const std::string kCountMismatch = "Saved value totalbushhadclean = ";
const std::string kScrewCountMismatch = "Saved value totalscrewhadtake = ";
const std::string kBeyond32Bits = " is outside the 32-bit range; the game uses ";
const std::string kRequestMet = " contradicts the map, where the request is met; the game counts it as met";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(
        // The count of cleaned bushes against the record of them (map 0 holds 221 bushes, so
        // request 1 is met at the 176th).
        DamagedSave{"cleanedCountNegative", {Int("totalbushhadclean", -5)}, kCountMismatch + "-5 does not match the 0"},
        DamagedSave{"cleanedCountHuge", {Int("totalbushhadclean", 1000000)}, kCountMismatch + "1000000 does not match"},
        DamagedSave{"cleanedCountAtTheIntLimit", {Int("totalbushhadclean", 2147483647)}, kCountMismatch + "2147483647"},
        DamagedSave{"cleanedCountAsText",
                    {Text("totalbushhadclean", "12"), Text("bushhadclean", Record(0, 12))},
                    kCountMismatch + "0 does not match the 12 bushes"},
        DamagedSave{"cleanedCountAsFloat",
                    {Float("totalbushhadclean", 50), Text("bushhadclean", Record(0, 3))},
                    kCountMismatch + "0 does not match the 3 bushes"},
        DamagedSave{"cleanedCountPastTheRequestWithAShortRecord",
                    {Int("totalbushhadclean", 180), Text("bushhadclean", Record(0, 3))},
                    kCountMismatch + "180 does not match the 3 bushes"},
        DamagedSave{"cleanedCountPastTheRequestOnMap5", OnMap(5, {Int("totalbushhadclean", 200)}),
                    kCountMismatch + "200 does not match the 0 bushes"},
        DamagedSave{"recordIdsBeyondTheMap",
                    {Int("totalbushhadclean", 5), Text("bushhadclean", "0/1/2/900/901/")},
                    kCountMismatch + "5 does not match the 3 bushes"},
        DamagedSave{"recordNegativeAndRepeatedIds",
                    {Int("totalbushhadclean", 4), Text("bushhadclean", "-4/3/3/5/")},
                    kCountMismatch + "4 does not match the 2 bushes"},
        // Request flags against what the map shows.
        DamagedSave{"screwRequestUnsetWithEveryScrewTaken",
                    {Text("screwhadtake", Record(0, 3)), Int("totalscrewhadtake", 3), Int("isRequestChecked1", 0)},
                    "Saved value isRequestChecked1 = 0" + kRequestMet},
        DamagedSave{"screwRequestNegativeWithEveryScrewTaken",
                    {Text("screwhadtake", Record(0, 3)), Int("totalscrewhadtake", 3), Int("isRequestChecked1", -1)},
                    "Saved value isRequestChecked1 = -1" + kRequestMet},
        DamagedSave{"screwRequestAsTextWithEveryScrewTakenOnMap1",
                    OnMap(1, {Text("screwhadtake", Record(0, 2)), Int("totalscrewhadtake", 2),
                              Text("isRequestChecked1", "1"), Int("pumpLv", 1)}),
                    "Saved value isRequestChecked1 = 0" + kRequestMet},
        DamagedSave{"screwCountPastTheLastScrew",
                    {Int("totalscrewhadtake", 10)},
                    kScrewCountMismatch + "10 does not match the 0 screws"},
        DamagedSave{"bushRequestUnsetWithItsCountMet",
                    {Text("bushhadclean", Record(0, 180)), Int("totalbushhadclean", 180), Int("isRequestChecked0", 0)},
                    "Saved value isRequestChecked0 = 0" + kRequestMet},
        DamagedSave{"dayUnsetWithBothRequestsMet",
                    {Text("bushhadclean", Record(0, 180)), Int("totalbushhadclean", 180), Int("isRequestChecked0", 1),
                     Text("screwhadtake", Record(0, 3)), Int("totalscrewhadtake", 3), Int("isRequestChecked1", 1)},
                    "Saved value isdaycomplete = 0 contradicts requests 1 and 2, both met; the day is complete"},
        // The flags stand for themselves: the day completes on load, with most bushes still lying.
        DamagedSave{"bothRequestsSetWithFewBushesCleaned",
                    {Text("bushhadclean", Record(0, 50)), Int("totalbushhadclean", 50), Int("isRequestChecked0", 1),
                     Text("screwhadtake", Record(0, 3)), Int("totalscrewhadtake", 3), Int("isRequestChecked1", 1)},
                    "Saved value isdaycomplete = 0 contradicts requests 1 and 2, both met; the day is complete"},
        // A range over the whole map, which no bush ever leaves again.
        DamagedSave{"rangeLevelAtTheLimit", {Int("vacuumLv", 10000)}, ""},
        DamagedSave{"rangeLevelAtTheLimitWithStrongerBushesOnMap1", OnMap(1, {Int("vacuumLv", 10000)}), ""},
        DamagedSave{"rangeLevelsAFullWalletBuysOnMap4", OnMap(4, {Int("vacuumLv", 2900)}), ""},
        DamagedSave{"rangeOverTheWholeMapWithThePumpFull", {Int("vacuumLv", 10000), Float("mass", 1e9f)}, ""},
        DamagedSave{"moneyAtTheIntLimitOnMap1", OnMap(1, {Int("money", 2147483647)}), ""},
        DamagedSave{"dayCounterHugeOnMap1", {Int("daytotal", 1), Int("daytotaltxt", 2000000)}, ""},
        DamagedSave{"totalMassAtTheIntLimitOnMap1", OnMap(1, {Int("totalmassbush", 2147483647)}), ""},
        // Integers wider than the store's 32 bits stop at the limit instead of wrapping.
        DamagedSave{"moneyBeyond32Bits", {Int("money", 4294967396)}, "Saved value money = 4294967396" + kBeyond32Bits},
        DamagedSave{"moneyBelow32Bits", {Int("money", -4294967196)}, "Saved value money = -4294967196" + kBeyond32Bits},
        DamagedSave{
            "bagsBeyond32Bits", {Int("totalbag", 4294967296)}, "Saved value totalbag = 4294967296" + kBeyond32Bits},
        DamagedSave{"rangeLevelBeyond32Bits", OnMap(1, {Int("vacuumLv", 8589934592 + 3)}),
                    "Saved value vacuumLv = 8589934595" + kBeyond32Bits}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
