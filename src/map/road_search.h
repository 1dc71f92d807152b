// The eight-direction A* search behind both path finders.
//
// Game code relies on the exact paths, so these rules are fixed: the estimate is the Manhattan
// distance (the path is not always the cheapest), of nodes with equal F the one opened first is
// taken, and diagonal moves may pass between two blocked cells.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "map/road_node.h"

namespace Map {

// One object serves any number of searches, one after the other, and keeps its buffers.
class RoadSearch {
 public:
  static constexpr int COST_STRAIGHT = 10;
  static constexpr int COST_DIAGONAL = 14;
  // Costs of cells farther out would not fit an int; a search that meets one throws.
  static constexpr int kMaxCoordinate = 30'000'000;

  struct Rules {
    bool isFly = false;  // cross cells whose `Pass` is false
    int maxStep = 0;     // at most maxStep - 1 nodes are expanded
    // A target whose `Pass` is false counts as reached from any cell next to it.
    bool stopBesideBlockedTarget = false;
    // A start node from outside the dictionary stands in for the dictionary's node of its cell.
    bool startOccupiesItsCell = false;
  };

  struct Outcome {
    bool found = false;
    int steps = 0;
    // Start first. When nothing was found, it leads to the expanded node nearest the target.
    RoadPath path;
  };

  Outcome Run(const RoadNodeDictionary& nodes, const RoadNodePtr& start, const RoadNodePtr& target,
              const Rules& rules);

 private:
  static constexpr std::array<CellKey, 8> _round = {
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

  void Begin(const RoadNodeDictionary& nodes, const RoadNodePtr& start, const Rules& rules);
  void Open(const RoadNodePtr& node);
  void Queue(RoadNode& node, int cost);
  const RoadNodePtr* PopCheapest();
  void Expand(const RoadNodeDictionary& nodes, const RoadNodePtr& current, bool isFly);
  bool IsGoal(const RoadNodeDictionary& nodes, const RoadNode& node, const Rules& rules) const;

  uint64_t search_ = 0;
  const RoadNode* _targetNode = nullptr;
  std::vector<const RoadNodePtr*> opened_;  // in the order of opening
  // A heap of F (upper half) and opening order (lower half). A node whose F falls is entered
  // again; its older entries come up after it was closed and are dropped then.
  std::vector<uint64_t> _openList;
};

}  // namespace Map
