/*
 * Makes square test grids from a seed and hands them out as nodes for the real seekers or for the
 * literal search. Each style starts fully blocked; Rooms and Maze carve open areas with Fill,
 * while Caves scatters open cells and smooths them. The same side and seed give the same grid, so
 * both searches can be run on equal ground.
 */
#include "tests/map/support/terrain.h"

#include <algorithm>
#include <random>

namespace Map::fixtures {

Terrain Terrain::Rooms(int side, unsigned seed) {
  constexpr int kRoom = 16, kDoor = 2;
  std::mt19937 random(seed);
  // The offset is 1 to 13, so a door of 2 cells ends at 14 at the latest and never touches the
  // crossing of two walls.
  const auto doorOffset = [&] { return 1 + static_cast<int>(random() % (kRoom - kDoor - 1)); };
  Terrain terrain(side, false);
  for (int x = 0; x < side; x += kRoom) {
    for (int y = 0; y < side; y += kRoom) {
      // Leaves the first row and column of each 16 x 16 block as wall around a room of 15 x 15.
      terrain.Fill(x + 1, y + 1, kRoom - 1, kRoom - 1, true);
      // Each wall gets its door in about four of five cases, so some rooms can be cut off.
      if (random() % 5) terrain.Fill(x + doorOffset(), y, kDoor, 1, true);
      if (random() % 5) terrain.Fill(x, y + doorOffset(), 1, kDoor, true);
    }
  }
  return terrain;
}

Terrain Terrain::Caves(int side, unsigned seed) {
  std::mt19937 random(seed);
  Terrain terrain(side, false);
  for (auto&& cell : terrain.walkable_) cell = random() % 100 < 54;
  for (int pass = 0; pass < 4; ++pass) terrain = terrain.Smoothed();
  return terrain;
}

Terrain Terrain::Maze(int side, unsigned seed) {
  // Corridors 3 wide at a pitch of 4 leave walls one cell thick.
  constexpr int kPitch = 4, kCorridor = 3;
  std::mt19937 random(seed);
  Terrain terrain(side, false);
  terrain.Fill(0, 0, kCorridor, kCorridor, true);
  // Digs depth first: the trail holds the way back, and a dead end returns to the last corner that
  // still has an undug neighbour.
  for (std::vector<CellKey> trail{{0, 0}}; !trail.empty();) {
    const auto [x, y] = trail.back();
    std::vector<CellKey> fresh{{x + kPitch, y}, {x - kPitch, y}, {x, y + kPitch}, {x, y - kPitch}};
    std::erase_if(
        fresh, [&](CellKey c) { return !terrain.inside(c.x, c.y) || terrain.walkable(c.x, c.y); });
    if (fresh.empty()) {
      trail.pop_back();
      continue;
    }
    const CellKey next = fresh[random() % fresh.size()];
    // Covers both corners and the wall between them. From (0, 0) to (4, 0) it opens 7 x 3 cells.
    // Taking the smaller coordinate makes digging backwards work alike.
    terrain.Fill(std::min(x, next.x), std::min(y, next.y), std::abs(next.x - x) + kCorridor,
                 std::abs(next.y - y) + kCorridor, true);
    trail.push_back(next);
  }
  return terrain;
}

std::shared_ptr<RoadNodeDictionary> Terrain::ToNodes() const {
  auto nodes = std::make_shared<RoadNodeDictionary>();
  // Blocked cells get a node as well, since a flying search may cross them. Each call makes new
  // nodes, so no scores carry over from another grid.
  for (int x = 0; x < side_; ++x)
    for (int y = 0; y < side_; ++y)
      nodes->Add({x, y}, std::make_shared<RoadNode>(CellKey{x, y}, walkable(x, y)));
  return nodes;
}

LiteralSearch Terrain::ToLiteral() const {
  LiteralSearch search;
  for (int x = 0; x < side_; ++x)
    for (int y = 0; y < side_; ++y) search.Add(x, y, walkable(x, y));
  return search;
}

void Terrain::Fill(int x, int y, int width, int height, bool walkable) {
  // Parts that reach over the edge are skipped, so callers need not clip their rectangles.
  for (int i = x; i < x + width; ++i)
    for (int j = y; j < y + height; ++j)
      if (inside(i, j)) walkable_[i * side_ + j] = walkable;
}

// Each cell follows the majority of its 3 x 3 neighbourhood.
Terrain Terrain::Smoothed() const {
  // Writes to a second grid so that each count sees the old cells and not neighbours already
  // smoothed.
  Terrain result(side_, false);
  for (int x = 0; x < side_; ++x) {
    for (int y = 0; y < side_; ++y) {
      int open = 0;
      // The cell itself is one of the nine, so an open cell stays open with four open neighbours
      // and a blocked one needs five.
      for (int i = 0; i < 9; ++i) open += walkable(x + i / 3 - 1, y + i % 3 - 1);
      result.Fill(x, y, 1, 1, open >= 5);
    }
  }
  return result;
}

}  // namespace Map::fixtures
