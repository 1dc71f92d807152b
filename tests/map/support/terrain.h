// Generated square maps of walkable and blocked cells, the same for the same seed.
#pragma once

#include <memory>
#include <vector>

#include "map/road_node.h"
#include "tests/map/support/literal_search.h"

namespace Map::fixtures {

class Terrain {
 public:
  static Terrain Open(int side) { return Terrain(side, true); }
  static Terrain Rooms(int side, unsigned seed);
  static Terrain Caves(int side, unsigned seed);
  static Terrain Maze(int side, unsigned seed);

  int side() const { return side_; }
  // False outside the map.
  bool walkable(int x, int y) const { return inside(x, y) && walkable_[x * side_ + y]; }

  std::shared_ptr<RoadNodeDictionary> ToNodes() const;
  LiteralSearch ToLiteral() const;

 private:
  Terrain(int side, bool walkable) : side_(side), walkable_(side * side, walkable) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < side_ && y < side_; }
  void Fill(int x, int y, int width, int height, bool walkable);
  Terrain Smoothed() const;

  int side_;
  std::vector<bool> walkable_;
};

}  // namespace Map::fixtures
