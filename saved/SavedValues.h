// Stored numbers as the game may use them. The store is outside input: a value another
// version, a tool or a damaged disk left behind is brought into the range the game can use
// where it is read, and named in one log line; a value already in range reads unchanged.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace saved {

inline constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// The int under key, held to lo … hi.
std::int32_t Int(const std::string& key, std::int32_t lo, std::int32_t hi);
// The float under key, held to lo … hi; a value that is not a number reads as lo.
float Float(const std::string& key, float lo, float hi);
// a + b held at the int limits, for stored counts that only ever grow.
std::int32_t Add(std::int32_t a, std::int32_t b);
// Names a stored count that disagrees with the record it counts (the game goes by the record):
// countKey as stored, how many `things` of this map recordKey holds.
void ReportCount(const std::string& countKey, std::int32_t stored, std::int32_t recorded, const std::string& things,
                 const std::string& recordKey);

}  // namespace saved
