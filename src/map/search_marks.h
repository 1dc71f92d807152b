// What a path search knows about each cell it has come near. The marks are made in small square
// tiles as the search spreads, so the cost depends on the search and not on the size of the map.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "map/road_node.h"

namespace Map {

struct SearchMark {
  static constexpr int kUnseen = INT_MAX;
  static constexpr int kClosed = -1;  // also for cells that are blocked or missing

  int cost;         // only a cheaper path to this cell is of interest
  uint32_t number;  // in the open list
  const RoadNodePtr* node;
};

class SearchMarks {
  static constexpr int kTileBits = 3, kSide = 1 << kTileBits, kLast = kSide - 1;

  struct Tile {
    std::array<Tile*, 9> around;  // those found so far; itself in the middle
    std::array<SearchMark, size_t{kSide} * kSide> marks;
  };

 public:
  // Valid until the next Begin.
  struct Place {
    SearchMark& mark() const { return tile->marks[(cell.x & kLast) * kSide + (cell.y & kLast)]; }

    Tile* tile;
    CellKey cell;
  };

  // Forgets the marks of the last search, and keeps their memory.
  void Begin(const RoadNodeDictionary& nodes, bool isFly);
  Place Find(CellKey cell);

  // The neighbour of `from` at an offset of -1, 0 or 1 on each axis.
  Place Step(Place from, CellKey offset) {
    const CellKey cell{from.cell.x + offset.x, from.cell.y + offset.y};
    const int dx = ((from.cell.x & kLast) + offset.x) >> kTileBits;
    const int dy = ((from.cell.y & kLast) + offset.y) >> kTileBits;
    Tile*& tile = from.tile->around[4 + 3 * dx + dy];
    if (!tile) [[unlikely]]
      tile = Find(cell).tile;
    return {tile, cell};
  }

 private:
  Tile& MakeTile(CellKey corner);

  const RoadNodeDictionary* nodes_ = nullptr;
  bool isFly_ = false;
  CellMap<Tile*> index_;
  std::vector<std::unique_ptr<Tile>> tiles_;  // the first index_.size() are in use
};

}  // namespace Map
