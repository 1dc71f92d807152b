#include "map/a_star_road_seeker.h"

#include <chrono>

#include "platform/base/log.h"

namespace Map {
namespace {

using Result = AStarRoadSeeker::Result;
using SeekerResult = AStarRoadSeeker::SeekerResult;
using NodesPtr = std::shared_ptr<const RoadNodeDictionary>;

NodesPtr Required(NodesPtr nodes) {
  if (!nodes) throw engine::Error("path finder: the node dictionary is null");
  return nodes;
}

int NodeCount(const NodesPtr& nodes) { return static_cast<int>(nodes->size()); }

RoadSearch::Rules FullRules(bool isFly, int maxStep) {
  return {isFly, maxStep, /*stopBesideBlockedTarget=*/true, /*startOccupiesItsCell=*/true};
}

SeekerResult Seek(RoadSearch& search, const NodesPtr& nodes, const RoadNodePtr& start,
                  const RoadNodePtr& target, const RoadSearch::Rules& rules, RoadPath& path) {
  using namespace std::chrono;
  const auto begin = steady_clock::now();
  RoadSearch::Outcome outcome = search.Run(*nodes, start, target, rules);
  path = std::move(outcome.path);
  return {.Time = duration_cast<milliseconds>(steady_clock::now() - begin).count(),
          .Step = outcome.steps,
          .Result = outcome.found ? Result::Reachable : Result::Unreachable};
}

}  // namespace

AStarRoadSeeker::AStarRoadSeeker(NodesPtr roadNodes) : _roadNodes(Required(std::move(roadNodes))) {}

Result AStarRoadSeeker::SeekPath(bool isFly, const RoadNodePtr& startNode,
                                 const RoadNodePtr& targetNode, RoadPath& roadNodes) {
  const SeekerResult result =
      Seek(search_, _roadNodes, startNode, targetNode, FullRules(isFly, MaxStep), roadNodes);
  engine::Log("SeekPath: time:{} step:{} allCount:{}", result.Time, result.Step,
              _roadNodes->size());
  return result.Result;
}

SeekerResult AStarRoadSeeker::SeekPathWithDebug(bool isFly, const RoadNodePtr& startNode,
                                                const RoadNodePtr& targetNode,
                                                RoadPath& roadNodes) {
  const RoadSearch::Rules rules = FullRules(isFly, NodeCount(_roadNodes));
  return Seek(search_, _roadNodes, startNode, targetNode, rules, roadNodes);
}

AStarRoadSeeker2::AStarRoadSeeker2(NodesPtr roadNodes)
    : _roadNodes(Required(std::move(roadNodes))) {}

Result AStarRoadSeeker2::SeekPath(bool isFly, const RoadNodePtr& startNode,
                                  const RoadNodePtr& targetNode, RoadPath& roadNodes) {
  return Seek(search_, _roadNodes, startNode, targetNode, {isFly, MaxStep}, roadNodes).Result;
}

SeekerResult AStarRoadSeeker2::SeekPathWithDebug(bool isFly, const RoadNodePtr& startNode,
                                                 const RoadNodePtr& targetNode,
                                                 RoadPath& roadNodes) {
  const RoadSearch::Rules rules{isFly, NodeCount(_roadNodes)};
  return Seek(search_, _roadNodes, startNode, targetNode, rules, roadNodes);
}

}  // namespace Map
