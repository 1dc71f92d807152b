// Finds the widgets of a panel that reach into an area, without looking at the others.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"

namespace engine {

class Widget;

// Several grids, each four times as coarse as the last. A rectangle is kept in the finest one
// whose cells are as large as it is, in the one cell that holds its lowest corner. Adding and
// removing therefore take constant time, whatever the rectangle's size.
class SpatialIndex {
 public:
  using Entry = std::uint32_t;

  Entry Add(Widget& widget, const Rect& bounds);
  void Remove(Entry entry);

  // In no particular order.
  std::vector<Widget*> Find(const Rect& area) const;
  // Around all rectangles. The first call after a removal looks at each of them.
  std::optional<Rect> Bounds() const;

 private:
  static constexpr int kLevels = 6;

  struct Item {
    Rect bounds;
    Widget* widget;
    Entry entry;
  };
  struct Place {
    int level;
    std::uint64_t cell;
    std::size_t slot;
  };
  using Grid = std::unordered_map<std::uint64_t, std::vector<Item>>;

  std::array<Grid, kLevels> grids_;
  std::vector<Place> places_;
  std::vector<Entry> freeEntries_;
  mutable std::optional<Rect> bounds_;
  mutable bool boundsStale_ = false;
};

}  // namespace engine
