// The stored record of cleaned bushes ("bushhadclean"; the screws' "screwhadtake" is read by the
// same parser), as any text: parsing never crashes or
// overflows, gives its numbers in ascending order, and reads back the same from the record the
// game would write for them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cleaning/BushManeger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string record(reinterpret_cast<const char*>(data), size);
  const std::vector<int> ids = BushManeger::ParseRecord(record);
  if (!std::is_sorted(ids.begin(), ids.end())) std::abort();
  if (ids.size() > static_cast<std::size_t>(std::count(record.begin(), record.end(), '/')) + 1) std::abort();
  std::string written;
  for (const int id : ids) written += std::to_string(id) + "/";
  if (BushManeger::ParseRecord(written) != ids) std::abort();
  return 0;
}
