// The path search in its plainest form: text keys, lists, a linear scan for the cheapest node.
// The real seekers are checked and timed against it, so it shares no code with them.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Map::fixtures {

struct LiteralNode {
  int x = 0, y = 0;
  bool pass = false;
  int f = 0, g = 0, h = 0, s = 0;
  LiteralNode* parent = nullptr;
};

class LiteralSearch {
 public:
  struct Outcome {
    bool found = false;
    int steps = 0;
    std::vector<LiteralNode*> path;
  };

  LiteralNode& Add(int x, int y, bool pass);
  LiteralNode* Find(int x, int y);

  // With `onlyTargetIsGoal` it is the search of AStarRoadSeeker2.
  Outcome Run(bool isFly, LiteralNode* start, LiteralNode* target, int maxStep,
              bool onlyTargetIsGoal = false);

 private:
  LiteralNode* PopCheapest();
  void Relax(LiteralNode* node, LiteralNode* current, const LiteralNode& target);

  std::unordered_map<std::string, LiteralNode> nodes_;
  std::vector<LiteralNode*> open_, closed_;
  std::unordered_set<int> openKeys_, closedKeys_;
};

}  // namespace Map::fixtures
