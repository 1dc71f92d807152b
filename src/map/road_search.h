// The eight-direction A* search behind both path finders.
//
// Game code relies on the exact paths, so these rules are fixed: the estimate is the Manhattan
// distance (the path is not always the cheapest), of nodes with equal F the one opened first is
// taken, and diagonal moves may pass between two blocked cells.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "map/open_list.h"
#include "map/road_node.h"
#include "map/search_marks.h"

namespace Map {

// One object serves any number of searches, one after the other, and keeps its buffers.
class RoadSearch {
 public:
  static constexpr int COST_STRAIGHT = 10;
  static constexpr int COST_DIAGONAL = 14;
  // A start or target farther out is an error: its costs might not fit an int.
  static constexpr int kMaxCoordinate = 10'000'000;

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
  // The order in which a cell's neighbours are opened; the odd ones are diagonal.
  static constexpr std::array<CellKey, 8> _round = {
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

  // An opened node. The search works on these, and writes to the nodes only when it is over.
  struct Visit {
    const RoadNodePtr* node;
    SearchMarks::Place place;
    int cost;
    uint32_t parent;
  };

  void Begin(const RoadNodeDictionary& nodes, const RoadNodePtr& start, const Rules& rules);
  void Expand(uint32_t number);
  void Open(const RoadNodePtr* node, SearchMarks::Place place, int cost, uint32_t parent);
  bool IsGoal(const Visit& visit, const Rules& rules) const;
  bool IsNearer(const Visit& a, const Visit& b) const;
  int Manhattan(CellKey cell) const;
  int Octile(CellKey cell) const;
  void WriteNodeValues() const;
  RoadPath PathTo(uint32_t number) const;

  const RoadNode* _targetNode = nullptr;
  int startCellCost_ = 0;      // what the mark under the start holds once the start is closed
  std::vector<Visit> visits_;  // by their numbers in the open list; the start is 0
  OpenList _openList;
  SearchMarks marks_;
};

}  // namespace Map
