/*
 * Gives a node's integer key and its one-line text.
 */
#include "map/road_node.h"

#include <fmt/core.h>

namespace Map {

// The product is formed in 64 bits, as it can exceed an int.
int RoadNode::HashSetKey() const { return static_cast<int>(int64_t{Cx} * 16384 + Cy); }

std::string RoadNode::ToString() const {
  return fmt::format("Cx:{} Cy:{} F:{} G:{} H:{} S:{}", Cx, Cy, F, G, H, S);
}

}  // namespace Map
