// BushManeger: the bookkeeper of the current map's bushes — their ids, the count and mass
// cleaned, the stored record of which bushes are already clean, and the client's bush requests.
// The count follows the record: each starting bush found in it counts as cleaned, so a stored
// count that says otherwise, or record ids of no bush of the map, cannot hold the requests back.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

class BushManeger : public platform::Component {
public:
  static inline platform::Ref<BushManeger> Maneger;

  int sumbush = 0;
  // Bushes cleaned on this map: those of the record found among the starting bushes, then every
  // bush cleaned since.
  int totalbushhadclean = 0;
  int totalmassbush = 0;
  std::string stringBuilder;
  // Cleaned ids not yet matched by a starting bush, ascending.
  std::vector<int> intNumbers;

  void CleanBush(int mass, float id);
  // A starting bush found in the record of cleaned bushes.
  void CountRecorded();
  // Reports the client's bush requests when the cleaned count reaches 80 % and 90 % of the map.
  void Check();
  // The whole number of bushes that meets a request for percent of the map (rounded down).
  int ShareOfBushes(int percent) const { return sumbush * percent / 100; }
  void GetData();
  // The ids in a stored record, in ascending order; pieces that are not numbers are skipped.
  static std::vector<int> ParseRecord(const std::string& record);

  void Awake() override;
  void Start() override;

private:
  // Once the map's bushes have started: a stored count the record contradicts is named, and a
  // bush request already met by the count is achieved.
  platform::Routine FollowRecord();
  int storedCount_ = 0;
  int recorded_ = 0;
};
