// BroadPhaseGrid: static colliders filed under the square ground cells their boxes cover, so a
// moving collider only meets the statics near it, however many lie elsewhere.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics.h"

namespace platform {

class BroadPhaseGrid {
public:
  explicit BroadPhaseGrid(float cellSize) : cellSize_(cellSize) {}

  // Files id (a small dense number) under the cells of bounds, replacing an earlier filing.
  void Insert(std::uint32_t id, const Bounds& bounds);
  void Remove(std::uint32_t id);
  bool Filed(std::uint32_t id) const { return id < filings_.size() && filings_[id].filed; }
  // Appends every id filed under a cell that area covers; an id may come more than once.
  void Query(const Bounds& area, std::vector<std::uint32_t>& out) const;

private:
  struct CellRange {
    std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    std::int64_t Count() const { return (std::int64_t(x1) - x0 + 1) * (std::int64_t(z1) - z0 + 1); }
    bool operator==(const CellRange&) const = default;
  };
  struct Filing {
    bool filed = false;
    bool oversized = false;
    CellRange range;
  };

  // False when bounds is not finite.
  bool CellsOf(const Bounds& bounds, CellRange& range) const;
  static std::int64_t Key(std::int32_t x, std::int32_t z);

  float cellSize_;
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> oversized_;
  std::vector<Filing> filings_;  // by id
};

}  // namespace platform
