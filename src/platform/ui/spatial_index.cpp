/*
 * Stores widget rectangles in hash grids of growing cell size and answers which of them overlap an
 * area. Add hands out an entry number, and places_ maps it to the grid, cell and slot, so Remove
 * needs no search. Removed numbers are handed out again, so an entry must not be used after its
 * removal.
 */
#include "platform/ui/spatial_index.h"

#include <algorithm>
#include <utility>

#include "platform/ui/geometry.h"

namespace engine {
namespace {

// The last grid takes whatever is too large for the others.
constexpr float kCellSizes[] = {64, 256, 1024, 4096, 16384, 1e30F};

struct Cell {
  std::int64_t x, y;

  static Cell At(Vec2 point, int level) {
    const Vec2 scaled = point / kCellSizes[level];
    return {FloorToInt(scaled.x), FloorToInt(scaled.y)};
  }
  std::uint64_t key() const {
    // The cast to 32 bits keeps a negative y from overwriting x: without it, y = -1 would set all
    // the upper bits too.
    return static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y);
  }
};

}  // namespace

SpatialIndex::Entry SpatialIndex::Add(Widget& widget, const Rect& bounds) {
  if (freeEntries_.empty()) {
    freeEntries_.push_back(static_cast<Entry>(places_.size()));
    places_.emplace_back();
  }
  const Entry entry = freeEntries_.back();
  freeEntries_.pop_back();

  // Goes by the longer side: 300 by 40 is too large for cells of 256 and lands in those of 1024.
  int level = 0;
  while (level + 1 < kLevels && std::max(bounds.width, bounds.height) > kCellSizes[level]) ++level;
  const std::uint64_t cell = Cell::At(bounds.min(), level).key();
  std::vector<Item>& items = grids_[level][cell];
  places_[entry] = {level, cell, items.size()};
  items.push_back({bounds, &widget, entry});
  Include(bounds_, bounds);
  return entry;
}

void SpatialIndex::Remove(Entry entry) {
  const Place place = places_.at(entry);
  std::vector<Item>& items = grids_[place.level].at(place.cell);
  // The last item fills the gap, and its place must be updated to the new slot before the pop.
  items[place.slot] = items.back();
  places_[items.back().entry].slot = place.slot;
  items.pop_back();
  // Find compares its cell count with grid.size(), so empty cells must not linger.
  if (items.empty()) grids_[place.level].erase(place.cell);
  freeEntries_.push_back(entry);
  boundsStale_ = true;
}

std::vector<Widget*> SpatialIndex::Find(const Rect& area) const {
  std::vector<Widget*> found;
  const auto search = [&](const std::vector<Item>& items) {
    for (const Item& item : items)
      if (Overlap(item.bounds, area)) found.push_back(item.widget);
  };
  for (int level = 0; level < kLevels; ++level) {
    const Grid& grid = grids_[level];
    // A rectangle is filed under its lowest corner, which may lie up to one cell before the area.
    // For an area from x 130 and cells of 64, the search starts at cell 1, where a rectangle from
    // 70 to 134 is kept.
    const Cell first = Cell::At(area.min() - kCellSizes[level], level);
    const Cell last = Cell::At(area.max(), level);
    const double cells =
        static_cast<double>(last.x - first.x + 1) * static_cast<double>(last.y - first.y + 1);
    // When the area spans at least as many cells as are occupied, going through the occupied ones
    // is no more work.
    if (cells <= 0 || cells >= static_cast<double>(grid.size())) {
      for (const auto& [key, items] : grid) search(items);
      continue;
    }
    for (Cell cell = first; cell.y <= last.y; ++cell.y)
      for (cell.x = first.x; cell.x <= last.x; ++cell.x)
        if (const auto items = grid.find(cell.key()); items != grid.end()) search(items->second);
  }
  return found;
}

std::optional<Rect> SpatialIndex::Bounds() const {
  // A removal may shrink the bounds, which only a full pass can tell; additions just extend them.
  // With no rectangles left the result is empty.
  if (std::exchange(boundsStale_, false)) {
    bounds_.reset();
    for (const Grid& grid : grids_)
      for (const auto& [key, items] : grid)
        for (const Item& item : items) Include(bounds_, item.bounds);
  }
  return bounds_;
}

}  // namespace engine
