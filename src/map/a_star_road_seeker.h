// The path finders that game code and the map editor call. A search always gives a path: when the
// target is out of reach, it leads to the nearest cell that the search visited.
#pragma once

#include <cstdint>
#include <memory>

#include "map/road_node.h"
#include "map/road_search.h"

namespace Map {

// A target that cannot be walked on counts as reached from any cell next to it.
class AStarRoadSeeker {
 public:
  enum class Result { Unreachable = 0, Reachable = 1, OutOfStepRange = 2 };

  struct SeekerResult {
    int64_t Time = 0;  // milliseconds
    int Step = 0;      // nodes expanded, or the limit when that ended the search
    AStarRoadSeeker::Result Result = AStarRoadSeeker::Result::Unreachable;
  };

  static constexpr int MaxStep = 10000;

  // The dictionary is not copied; every search sees it as it is then.
  explicit AStarRoadSeeker(std::shared_ptr<const RoadNodeDictionary> roadNodes);

  // Searches within MaxStep and logs the effort. `roadNodes` receives the path, start first. With
  // `isFly` blocked cells are crossed. The two nodes need not be in the dictionary, but a null
  // one is an error.
  Result SeekPath(bool isFly, const RoadNodePtr& startNode, const RoadNodePtr& targetNode,
                  RoadPath& roadNodes);
  // The same search with the number of nodes as its limit; logs nothing.
  SeekerResult SeekPathWithDebug(bool isFly, const RoadNodePtr& startNode,
                                 const RoadNodePtr& targetNode, RoadPath& roadNodes);

 private:
  std::shared_ptr<const RoadNodeDictionary> _roadNodes;
  RoadSearch search_;
};

// The plainer variant: a lower limit, no log, and only the target itself is a goal.
class AStarRoadSeeker2 {
 public:
  using Result = AStarRoadSeeker::Result;
  using SeekerResult = AStarRoadSeeker::SeekerResult;

  static constexpr int MaxStep = 1000;

  explicit AStarRoadSeeker2(std::shared_ptr<const RoadNodeDictionary> roadNodes);

  Result SeekPath(bool isFly, const RoadNodePtr& startNode, const RoadNodePtr& targetNode,
                  RoadPath& roadNodes);
  SeekerResult SeekPathWithDebug(bool isFly, const RoadNodePtr& startNode,
                                 const RoadNodePtr& targetNode, RoadPath& roadNodes);

 private:
  std::shared_ptr<const RoadNodeDictionary> _roadNodes;
  RoadSearch search_;
};

}  // namespace Map
