// Puzzle tags are listed and coloured in the order 0, 1001, 1002, 1, 2, 3, ...
#pragma once

#include <algorithm>
#include <climits>

namespace Map {

constexpr int PuzzleIndexOfTag(int tag) {
  if (tag == 1001 || tag == 1002) return tag - 1000;
  return tag == 0 ? 0 : std::min(tag, INT_MAX - 2) + 2;
}

constexpr int PuzzleTagOfIndex(int index) {
  if (index == 1 || index == 2) return index + 1000;
  return index == 0 ? 0 : index - 2;
}

}  // namespace Map
