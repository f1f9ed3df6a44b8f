/*
 * Files ids by ground cell in a hash map and collects candidates for an area from it. Insert
 * records in filings_ which cells an id went into, so Remove can undo exactly that without being
 * given the bounds again. Ids with too many cells or non-finite bounds go to oversized_ instead,
 * which Query always appends first.
 */
#include "engine/broad_phase_grid.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A collider covering more cells than this (a floor, a huge zone) is kept aside and met by
// every query, rather than filed in a great many cells.
constexpr std::int64_t kMaxCellsPerCollider = 64;
// Keeps cell numbers far from the integer limits, whatever the coordinates.
constexpr double kCellLimit = 1 << 30;

std::int32_t CellOf(float coordinate, float cellSize) {
  // Floor sends -0.5 to cell -1, where a plain cast would give 0. The clamp comes before the cast
  // because converting an out-of-range double to an integer is undefined.
  return static_cast<std::int32_t>(std::clamp(std::floor(double(coordinate) / cellSize), -kCellLimit, kCellLimit));
}

void EraseOne(std::vector<std::uint32_t>& ids, std::uint32_t id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return;
  *it = ids.back();
  ids.pop_back();
}

}  // namespace

bool BroadPhaseGrid::CellsOf(const Bounds& bounds, CellRange& range) const {
  const Vec3 min = bounds.min();
  const Vec3 max = bounds.max();
  if (!std::isfinite(min.x) || !std::isfinite(min.z) || !std::isfinite(max.x) || !std::isfinite(max.z)) return false;
  range = {CellOf(min.x, cellSize_), CellOf(min.z, cellSize_), CellOf(max.x, cellSize_), CellOf(max.z, cellSize_)};
  return true;
}

std::int64_t BroadPhaseGrid::Key(std::int32_t x, std::int32_t z) {
  // x fills the high half and z the low half. Going through unsigned stops a negative z from
  // spreading its sign bits over x: (1, -1) becomes 0x00000001FFFFFFFF.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                                   static_cast<std::uint32_t>(z));
}

void BroadPhaseGrid::Insert(std::uint32_t id, const Bounds& bounds) {
  if (id >= filings_.size()) filings_.resize(id + 1);
  CellRange range;
  const bool oversized = !CellsOf(bounds, range) || range.Count() > kMaxCellsPerCollider;
  const Filing& old = filings_[id];
  // A collider that moved but still covers the same cells costs no map work; for oversized ones
  // the range does not matter.
  if (old.filed && old.oversized == oversized && (oversized || old.range == range)) return;
  // Must run before the new filing is stored, since it reads the old range to find the cells to
  // clear.
  Remove(id);
  filings_[id] = {true, oversized, range};
  if (oversized) {
    oversized_.push_back(id);
    return;
  }
  for (std::int32_t x = range.x0; x <= range.x1; ++x)
    for (std::int32_t z = range.z0; z <= range.z1; ++z) cells_[Key(x, z)].push_back(id);
}

void BroadPhaseGrid::Remove(std::uint32_t id) {
  if (id >= filings_.size() || !filings_[id].filed) return;
  const Filing filing = filings_[id];
  filings_[id] = {};
  if (filing.oversized) {
    EraseOne(oversized_, id);
    return;
  }
  for (std::int32_t x = filing.range.x0; x <= filing.range.x1; ++x)
    for (std::int32_t z = filing.range.z0; z <= filing.range.z1; ++z) {
      // The lookup is used unchecked: a filed id is in every cell of its recorded range, and a
      // cell is erased only once it is empty.
      auto cell = cells_.find(Key(x, z));
      EraseOne(cell->second, id);
      // Dropping empty cells keeps cells_.size() equal to the number of filled cells, which Query
      // weighs against its own range.
      if (cell->second.empty()) cells_.erase(cell);
    }
}

void BroadPhaseGrid::Query(const Bounds& area, std::vector<std::uint32_t>& out) const {
  out.insert(out.end(), oversized_.begin(), oversized_.end());
  CellRange range;
  const bool finite = CellsOf(area, range);
  if (finite && range.Count() <= static_cast<std::int64_t>(cells_.size())) {
    for (std::int32_t x = range.x0; x <= range.x1; ++x)
      for (std::int32_t z = range.z0; z <= range.z1; ++z)
        if (auto cell = cells_.find(Key(x, z)); cell != cells_.end())
          out.insert(out.end(), cell->second.begin(), cell->second.end());
    return;
  }
  // A query wider than the filled part of the grid walks the filled cells instead.
  for (const auto& [key, ids] : cells_) {
    const auto x = static_cast<std::int32_t>(key >> 32);
    const auto z = static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
    if (!finite || (x >= range.x0 && x <= range.x1 && z >= range.z0 && z <= range.z1))
      out.insert(out.end(), ids.begin(), ids.end());
  }
}

}  // namespace platform
