// The cells that the path finders walk over. Nodes and their dictionary are shared with whoever
// built them, who may add nodes and change `Pass` between searches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/cell_map.h"

namespace Map {

class RoadNode {
 public:
  RoadNode() = default;
  RoadNode(CellKey cell, bool pass) : Cx(cell.x), Cy(cell.y), Pass(pass) {}

  CellKey cell() const { return {Cx, Cy}; }
  // Cx * 16384 + Cy, wrapping around.
  int HashSetKey() const;
  std::string ToString() const;

  int Cx = 0;
  int Cy = 0;
  // These four and `Parent` are left by the last search that touched the node.
  int F = 0;  // G + H
  int G = 0;  // cost from the start
  int H = 0;  // ten times the Manhattan distance to the target
  int S = 0;  // octile distance to the target
  bool Pass = false;
  std::weak_ptr<RoadNode> Parent;
};

using RoadNodePtr = std::shared_ptr<RoadNode>;
// Each node is entered under its own cell.
using RoadNodeDictionary = CellMap<RoadNodePtr>;
using RoadPath = std::vector<RoadNodePtr>;

}  // namespace Map
