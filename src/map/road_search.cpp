#include "map/road_search.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>

namespace Map {
namespace {

// Seekers can share nodes, so search numbers are unique in the process.
std::atomic<uint64_t> lastSearch = 0;

void RequireInRange(const RoadNode& node) {
  constexpr int kMax = RoadSearch::kMaxCoordinate;
  if (node.Cx < -kMax || node.Cx > kMax || node.Cy < -kMax || node.Cy > kMax) [[unlikely]]
    throw engine::Error("path search: cell {} is out of range", node.cell().ToString());
}

bool IsNearer(const RoadNode& a, const RoadNode& b) { return a.S != b.S ? a.S < b.S : a.F < b.F; }

RoadPath PathBetween(const RoadNodePtr& start, const RoadNodePtr& end) {
  RoadPath path{end};
  while (path.back() != start) path.push_back(path.back()->Parent.lock());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

RoadSearch::Outcome RoadSearch::Run(const RoadNodeDictionary& nodes, const RoadNodePtr& start,
                                    const RoadNodePtr& target, const Rules& rules) {
  if (!start) throw engine::Error("path search: the start node is null");
  if (!target) throw engine::Error("path search: the target node is null");
  RequireInRange(*target);
  _targetNode = target.get();
  Begin(nodes, start, rules);

  int steps = 0;
  const RoadNodePtr* nearest = &start;
  while (const RoadNodePtr* current = PopCheapest()) {
    if (++steps >= rules.maxStep) break;
    (*current)->closed_ = true;
    Expand(nodes, *current, rules.isFly);
    if (IsGoal(nodes, **current, rules)) return {true, steps, PathBetween(start, *current)};
    if (IsNearer(**current, **nearest)) nearest = current;
  }
  return {false, steps, PathBetween(start, *nearest)};
}

void RoadSearch::Begin(const RoadNodeDictionary& nodes, const RoadNodePtr& start,
                       const Rules& rules) {
  search_ = ++lastSearch;
  opened_.clear();
  _openList.clear();
  const RoadNodePtr* twin = rules.startOccupiesItsCell ? nodes.Find(start->cell()) : nullptr;
  if (twin && *twin) {
    (*twin)->search_ = search_;
    (*twin)->closed_ = true;
  }
  Open(start);
  Queue(*start, 0);
}

void RoadSearch::Open(const RoadNodePtr& node) {
  RequireInRange(*node);
  const int dx = std::abs(node->Cx - _targetNode->Cx);
  const int dy = std::abs(node->Cy - _targetNode->Cy);
  node->H = COST_STRAIGHT * (dx + dy);
  node->S = COST_DIAGONAL * std::min(dx, dy) + COST_STRAIGHT * std::abs(dx - dy);
  node->search_ = search_;
  node->closed_ = false;
  node->openingOrder_ = static_cast<uint32_t>(opened_.size());
  opened_.push_back(&node);
}

void RoadSearch::Queue(RoadNode& node, int cost) {
  node.G = cost;
  node.F = cost + node.H;
  _openList.push_back(static_cast<uint64_t>(node.F) << 32 | node.openingOrder_);
  std::push_heap(_openList.begin(), _openList.end(), std::greater<>());
}

const RoadNodePtr* RoadSearch::PopCheapest() {
  while (!_openList.empty()) {
    const RoadNodePtr* node = opened_[static_cast<uint32_t>(_openList.front())];
    std::pop_heap(_openList.begin(), _openList.end(), std::greater<>());
    _openList.pop_back();
    if (!(*node)->closed_) return node;
  }
  return nullptr;
}

void RoadSearch::Expand(const RoadNodeDictionary& nodes, const RoadNodePtr& current, bool isFly) {
  const CellKey from = current->cell();
  RoadNodeDictionary::Cursor cursor(nodes, from);
  for (const CellKey offset : _round) {
    const RoadNodePtr* entry = cursor.Find({from.x + offset.x, from.y + offset.y});
    if (!entry || !*entry) continue;
    RoadNode& node = **entry;
    if (!node.Pass && !isFly) continue;

    const bool straight = node.Cx == from.x || node.Cy == from.y;
    const int cost = current->G + (straight ? COST_STRAIGHT : COST_DIAGONAL);
    if (node.search_ != search_) {
      Open(*entry);
    } else if (node.closed_ || cost >= node.G) {
      continue;
    }
    node.Parent = current;
    Queue(node, cost);
  }
}

bool RoadSearch::IsGoal(const RoadNodeDictionary& nodes, const RoadNode& node,
                        const Rules& rules) const {
  if (_targetNode->Pass || !rules.stopBesideBlockedTarget) return &node == _targetNode;
  const bool beside = node.S == COST_STRAIGHT || node.S == COST_DIAGONAL;
  return beside && nodes.Contains(node.cell());
}

}  // namespace Map
