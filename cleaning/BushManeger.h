// BushManeger: the bookkeeper of the current map's bushes — their ids, the count and mass
// cleaned, the stored record of which bushes are already clean, and the client's bush requests.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

class BushManeger : public platform::Component {
public:
  static inline platform::Ref<BushManeger> Maneger;

  int sumbush = 0;
  int totalbushhadclean = 0;
  int totalmassbush = 0;
  std::string stringBuilder;
  // Cleaned ids not yet matched by a starting bush, ascending.
  std::vector<int> intNumbers;

  void CleanBush(int mass, float id);
  // Reports the client's bush requests when the cleaned count reaches 80 % and 90 % of the map.
  void Check();
  // The whole number of bushes that meets a request for percent of the map (rounded down).
  int ShareOfBushes(int percent) const { return sumbush * percent / 100; }
  void GetData();
  // The ids in a stored record, in ascending order; pieces that are not numbers are skipped.
  static std::vector<int> ParseRecord(const std::string& record);

  void Awake() override;
};
