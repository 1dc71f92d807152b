/*
 * Finds a path by expanding the open node with the lowest F until a goal is expanded, the list
 * runs empty or the step limit is met. A node's index in visits_ is also its number in _openList
 * and in its cell's mark, so the three must grow together. Costs live in the visits and marks
 * while the loop runs; the nodes receive theirs once, at the end, and the path is then traced back
 * through the parent numbers.
 */
#include "map/road_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace Map {
namespace {

void RequireInRange(const RoadNodePtr& node, const char* role) {
  constexpr int kMax = RoadSearch::kMaxCoordinate;
  if (!node) throw engine::Error("path search: the {} node is null", role);
  if (std::min(node->Cx, node->Cy) < -kMax || std::max(node->Cx, node->Cy) > kMax)
    throw engine::Error("path search: the {} {} is out of range", role, node->cell().ToString());
}

constexpr int StepCost(int direction) {
  return direction % 2 ? RoadSearch::COST_DIAGONAL : RoadSearch::COST_STRAIGHT;
}

}  // namespace

[[gnu::always_inline]] inline void RoadSearch::Open(const RoadNodePtr* node,
                                                    SearchMarks::Place place, int cost,
                                                    uint32_t parent) {
  place.mark().cost = cost;
  // The number is read before the visit is appended, and each visit is matched by one Add, because
  // the open list counts its nodes by itself.
  place.mark().number = static_cast<uint32_t>(visits_.size());
  visits_.emplace_back() = {node, place, cost, parent};
  _openList.Add(cost + Manhattan(place.cell));
}

RoadSearch::Outcome RoadSearch::Run(const RoadNodeDictionary& nodes, const RoadNodePtr& start,
                                    const RoadNodePtr& target, const Rules& rules) {
  RequireInRange(start, "start");
  RequireInRange(target, "target");
  _targetNode = target.get();
  Begin(nodes, start, rules);

  Outcome outcome;
  uint32_t end = 0;
  // The counter rises before the test: with maxStep 3 two nodes are expanded and steps ends at 3.
  // With maxStep 1 none is, and the path is the start alone.
  while (!outcome.found && !_openList.empty() && ++outcome.steps < rules.maxStep) {
    const uint32_t current = _openList.Pop();
    Expand(current);
    outcome.found = IsGoal(visits_[current], rules);
    // A goal replaces `end` even when it is no nearer than the best node so far.
    if (outcome.found || IsNearer(visits_[current], visits_[end])) end = current;
  }
  WriteNodeValues();
  outcome.path = PathTo(end);
  return outcome;
}

void RoadSearch::Begin(const RoadNodeDictionary& nodes, const RoadNodePtr& start,
                       const Rules& rules) {
  visits_.clear();
  _openList.Clear();
  marks_.Begin(nodes, rules.isFly);
  const SearchMarks::Place place = marks_.Find(start->cell());
  const RoadNodePtr* resident = place.mark().node;
  const bool occupied = rules.startOccupiesItsCell || (resident && *resident == start);
  // Open overwrites the mark's cost, so the old one is saved here first. Expand puts it back if
  // the start does not occupy its cell, which leaves the dictionary's own node there as it was.
  startCellCost_ = occupied ? SearchMark::kClosed : place.mark().cost;
  Open(&start, place, 0, 0);
}

void RoadSearch::Expand(uint32_t number) {
  // This is a copy because Open appends to visits_, which may move its elements.
  const Visit current = visits_[number];
  current.place.mark().cost = number == 0 ? startCellCost_ : SearchMark::kClosed;

  // Most neighbours need nothing. Finding the others first spares a branch for each that the
  // processor could not predict.
  unsigned improved = 0;
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i)
    improved |= (current.cost + StepCost(i) < marks_.Step(current.place, _round[i]).mark().cost)
                << i;

  // Clearing the lowest set bit each time takes the directions in the order of _round. That order
  // numbers the new nodes, and the numbers decide between equal F.
  for (; improved; improved &= improved - 1) {
    const int i = std::countr_zero(improved);
    const int cost = current.cost + StepCost(i);
    const SearchMarks::Place place = marks_.Step(current.place, _round[i]);
    if (SearchMark& mark = place.mark(); mark.cost == SearchMark::kUnseen) {
      Open(mark.node, place, cost, number);
    } else {
      // The cost is held twice: the mark's is what Expand compares, the visit's is what becomes G.
      mark.cost = visits_[mark.number].cost = cost;
      visits_[mark.number].parent = number;
      _openList.Lower(mark.number, cost + Manhattan(place.cell));
    }
  }
}

bool RoadSearch::IsGoal(const Visit& visit, const Rules& rules) const {
  // Nodes are compared by identity, so another node on the target's cell is not the goal.
  if (_targetNode->Pass || !rules.stopBesideBlockedTarget) return visit.node->get() == _targetNode;
  const int distance = Octile(visit.place.cell);
  const bool inDictionary = visit.place.mark().node != nullptr;
  // Only the eight neighbours lie at 10 or 14; the target's own cell is at 0 and the next ones out
  // start at 20.
  return inDictionary && (distance == COST_STRAIGHT || distance == COST_DIAGONAL);
}

bool RoadSearch::IsNearer(const Visit& a, const Visit& b) const {
  // F only decides between equal distances, and on a full tie the earlier node stays.
  if (const int lead = Octile(b.place.cell) - Octile(a.place.cell)) return lead > 0;
  return a.cost + Manhattan(a.place.cell) < b.cost + Manhattan(b.place.cell);
}

inline int RoadSearch::Manhattan(CellKey cell) const {
  return COST_STRAIGHT * (std::abs(cell.x - _targetNode->Cx) + std::abs(cell.y - _targetNode->Cy));
}

inline int RoadSearch::Octile(CellKey cell) const {
  const int dx = std::abs(cell.x - _targetNode->Cx), dy = std::abs(cell.y - _targetNode->Cy);
  // For dx 3 and dy 1 this is one diagonal and two straight steps, 14 + 20 = 34, where Manhattan
  // gives 40.
  return COST_DIAGONAL * std::min(dx, dy) + COST_STRAIGHT * std::abs(dx - dy);
}

void RoadSearch::WriteNodeValues() const {
  for (const Visit& visit : visits_) {
    RoadNode& node = **visit.node;
    node.G = visit.cost;
    node.H = Manhattan(visit.place.cell);
    node.S = Octile(visit.place.cell);
    node.F = node.G + node.H;
    // The start is skipped because its parent number is 0, its own.
    if (&visit != &visits_.front()) node.Parent = *visits_[visit.parent].node;
  }
}

RoadPath RoadSearch::PathTo(uint32_t number) const {
  RoadPath path{*visits_[number].node};
  while (number > 0) {
    number = visits_[number].parent;
    path.push_back(*visits_[number].node);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace Map
