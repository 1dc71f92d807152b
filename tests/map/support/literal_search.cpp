/*
 * Runs an A* search over nodes looked up by text key. Run puts the start on the open list, then
 * moves the cheapest node to the closed list and relaxes its neighbours until a goal, the step
 * limit or an empty list ends it. The parents set on the way are then walked back into a path.
 * Scores and parents stay in the nodes between runs, while the lists are reset.
 */
#include "tests/map/support/literal_search.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace Map::fixtures {
namespace {

// The order decides between equal costs, since nodes found first stand earlier in the open list.
constexpr int kAround[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                               {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

std::string TextKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
// Keys are unique only while y spans fewer than 16384 values: (1, -1) and (0, 16383) both give
// 16383. Two nodes on one cell share a key, so closing one closes both.
int SetKey(const LiteralNode* node) { return node->x * 16384 + node->y; }

// For dx = 3 and dy = 1, h is 40 but s is 14 + 20 = 34. As h can exceed the true cost, the path
// found need not be the cheapest.
void Score(LiteralNode* node, int g, const LiteralNode& target) {
  const int dx = std::abs(node->x - target.x), dy = std::abs(node->y - target.y);
  node->g = g;
  node->h = 10 * (dx + dy);
  node->s = 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
  node->f = node->g + node->h;
}

std::vector<LiteralNode*> PathTo(LiteralNode* end, LiteralNode* start) {
  std::vector<LiteralNode*> path;
  for (LiteralNode* node = end; node != start; node = node->parent) path.push_back(node);
  path.push_back(start);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

LiteralNode& LiteralSearch::Add(int x, int y, bool pass) {
  return nodes_[TextKey(x, y)] = {x, y, pass};
}

// The pointer stays valid when more nodes are added, because an unordered_map does not move its
// elements.
LiteralNode* LiteralSearch::Find(int x, int y) {
  const auto found = nodes_.find(TextKey(x, y));
  return found == nodes_.end() ? nullptr : &found->second;
}

LiteralSearch::Outcome LiteralSearch::Run(bool isFly, LiteralNode* start, LiteralNode* target,
                                          int maxStep, bool onlyTargetIsGoal) {
  open_ = {start};
  openKeys_.clear();
  openKeys_.insert(SetKey(start));
  closed_.clear();
  closedKeys_.clear();
  Score(start, 0, *target);

  // A blocked target cannot be entered on foot, so reaching any of its existing neighbours counts
  // as arriving.
  std::unordered_set<int> near;
  for (const auto& [dx, dy] : kAround)
    if (const LiteralNode* node = Find(target->x + dx, target->y + dy)) near.insert(SetKey(node));

  int i = 0;
  // At most maxStep - 1 nodes are taken; with a limit of 1 the closed list stays empty.
  while (!open_.empty() && ++i < maxStep) {
    LiteralNode* current = PopCheapest();
    closed_.push_back(current);
    closedKeys_.insert(SetKey(current));
    for (const auto& [dx, dy] : kAround) {
      LiteralNode* node = Find(current->x + dx, current->y + dy);
      if (node && !closedKeys_.contains(SetKey(node)) && (isFly || node->pass))
        Relax(node, current, *target);
    }
    // The target is compared by address, after the neighbours were relaxed, so their scores change
    // even in the last step.
    if (target->pass || onlyTargetIsGoal ? current == target : near.contains(SetKey(current)))
      return {true, i, PathTo(current, start)};
  }

  // Without a goal the path leads to the closed node nearest by s, then by f; the stable sort lets
  // the earliest closed win a tie.
  std::stable_sort(closed_.begin(), closed_.end(), [](const auto* a, const auto* b) {
    return std::tie(a->s, a->f) < std::tie(b->s, b->f);
  });
  return {false, i, PathTo(closed_.empty() ? start : closed_.front(), start)};
}

LiteralNode* LiteralSearch::PopCheapest() {
  // Of equal costs min_element returns the first, so the node opened earliest is taken.
  const auto cheapest = std::min_element(open_.begin(), open_.end(),
                                         [](const auto* a, const auto* b) { return a->f < b->f; });
  LiteralNode* node = *cheapest;
  open_.erase(cheapest);
  openKeys_.erase(SetKey(node));
  return node;
}

void LiteralSearch::Relax(LiteralNode* node, LiteralNode* current, const LiteralNode& target) {
  const int g = current->g + (node->x == current->x || node->y == current->y ? 10 : 14);
  // Only a node already open has a g worth comparing; otherwise its g may be left from an earlier
  // run.
  if (!openKeys_.contains(SetKey(node))) {
    open_.push_back(node);
    openKeys_.insert(SetKey(node));
  } else if (g >= node->g) {
    return;
  }
  node->parent = current;
  Score(node, g, target);
}

}  // namespace Map::fixtures
