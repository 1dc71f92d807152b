// The path finder, and the records of a map file.
#include <algorithm>

#include "map/a_star_road_seeker.h"
#include "map/map_data.h"
#include "platform/script/binding.h"

using namespace engine;
using namespace Map;
using script::Out;

namespace {

using GameNodes = script::Watched<std::unordered_map<std::string, RoadNodePtr>>;

// A seeker over a dictionary that stays the game's. The nodes themselves are shared, so only the
// index by cell is the host's own, and it is built again only after the dictionary has changed.
class GameSeeker {
 public:
  explicit GameSeeker(GameNodes roadNodes) : roadNodes_(std::move(roadNodes)) {}

  AStarRoadSeeker::Result SeekPath(bool isFly, const RoadNodePtr& start, const RoadNodePtr& target,
                                   Out<RoadPath> roadNodes) {
    RoadPath path;
    const auto result = UpToDate().SeekPath(isFly, start, target, path);
    roadNodes.SetSlot(PutPath(path));
    return result;
  }

  AStarRoadSeeker::SeekerResult SeekPathWithDebug(bool isFly, const RoadNodePtr& start,
                                                  const RoadNodePtr& target,
                                                  Out<RoadPath> roadNodes) {
    RoadPath path;
    const auto result = UpToDate().SeekPathWithDebug(isFly, start, target, path);
    roadNodes.SetSlot(PutPath(path));
    return result;
  }

 private:
  // The search asks for a neighbour by the exact text of its cell ("3_-1"), so a key written any
  // other way (" 3_-1", "03_-1") is never found. A null node is as good as none.
  // The game's dictionary comes in the order of its hash, which would scatter neighbours over the
  // index; entered row by row, the cells of a tile sit side by side, as the search reads them.
  AStarRoadSeeker& UpToDate() {
    if (!roadNodes_.TakeChange()) return seeker_;
    std::vector<std::pair<CellKey, RoadNodePtr>> cells;
    for (auto& [key, node] : roadNodes_.Read()) {
      const std::optional<CellKey> cell = CellKey::TryParse(key);
      if (cell && node && cell->ToString() == key) cells.emplace_back(*cell, std::move(node));
    }
    std::ranges::sort(cells, {},
                      [](const auto& entry) { return std::pair(entry.first.x, entry.first.y); });
    byCell_->Clear();
    byCell_->Reserve(cells.size());
    std::vector<const RoadNode*> inOrder;
    inOrder.reserve(cells.size());
    for (auto& [cell, node] : cells) {
      const RoadNode* address = node.get();
      if (byCell_->TryAdd(cell, std::move(node))) inOrder.push_back(address);
    }
    // PutPath trusts a node whose address matches one in the row. Each instance in the row keeps
    // its node alive, and so does byCell_, until both are built again here, so no other node can
    // stand at one of those addresses.
    instances_ = script::InstanceRow<RoadNode>(inOrder);
    return seeker_;
  }

  // A path runs through the index, so its nodes' instances are found there by their cells, a few
  // at a time, instead of among all the objects that game code holds.
  script::Slot PutPath(const RoadPath& path) const {
    if (path.empty()) return script::PutOut(path);
    RoadNodeDictionary::Cursor cursor(*byCell_, path.front()->cell());
    return instances_.Put(path,
                          [&](std::size_t index) { return cursor.Place(path[index]->cell()); });
  }

  GameNodes roadNodes_;
  std::shared_ptr<RoadNodeDictionary> byCell_ = std::make_shared<RoadNodeDictionary>();
  // The game's instances of the nodes of byCell_, in its order.
  script::InstanceRow<RoadNode> instances_;
  AStarRoadSeeker seeker_{byCell_};
};

// Game code's MapData keeps its cells in a dictionary of its own (managed/map_data.cs), which it
// takes from here on first reading them; the host keeps no second copy that could differ.
engine::TextMap<GridData> TakeCells(MapData& map) {
  engine::TextMap<GridData> cells;
  for (auto& [cell, data] : map.GridDataDictionary) {
    cells.insert(cells.end(), {cell.ToString(), std::move(data)});
  }
  map.GridDataDictionary.Clear();
  return cells;
}

}  // namespace

// A seeker and its nodes may be on any thread, as long as only one search uses them at a time.
SCRIPT_BINDINGS(PathFinder) {
  using Result = AStarRoadSeeker::Result;
  using SeekerResult = AStarRoadSeeker::SeekerResult;
  api.Namespace("Map");

  api.Class<RoadNode>("RoadNode")
      .AnyThread()
      .Constructor()
      .Field("Cx", &RoadNode::Cx)
      .Field("Cy", &RoadNode::Cy)
      .Field("F", &RoadNode::F)
      .Field("G", &RoadNode::G)
      .Field("H", &RoadNode::H)
      .Field("S", &RoadNode::S)
      .Field("Pass", &RoadNode::Pass)
      .Field("Parent", &RoadNode::Parent)
      .Property("HashSetKey", &RoadNode::HashSetKey)
      .Method("ToString", &RoadNode::ToString);

  api.Class<GameSeeker>("AStarRoadSeeker")
      .AnyThread()
      .Constructor<GameNodes>("(roadNodes)")
      .Method("SeekPath(isFly, startNode, targetNode, roadNodes)", &GameSeeker::SeekPath)
      .Method("SeekPathWithDebug(isFly, startNode, targetNode, roadNodes)",
              &GameSeeker::SeekPathWithDebug);

  api.Enum<Result>("AStarRoadSeeker.Result", {{"Unreachable", Result::Unreachable},
                                              {"Reachable", Result::Reachable},
                                              {"OutOfStepRange", Result::OutOfStepRange}});

  api.Class<SeekerResult>("AStarRoadSeeker.SeekerResult")
      .AnyThread()
      .Field("Time", &SeekerResult::Time)
      .Field("Step", &SeekerResult::Step)
      .Field("Result", &SeekerResult::Result);
}

SCRIPT_BINDINGS(MapRecords) {
  api.Namespace("Map");

  api.Record<GridData>("GridData")
      .Constructor<std::string>("(gridDataString)")
      .Field("Puzzle", &GridData::Puzzle)
      .Field("Treasure", &GridData::Treasure)
      .Field("Area", &GridData::Area)
      .Field("Region", &GridData::Region)
      .Field("Land", &GridData::Land)
      .Field("Touch", &GridData::Touch)
      .Field("TouchId", &GridData::TouchId)
      .Field("WordPosX", &GridData::WordPosX)
      .Field("WordPosY", &GridData::WordPosY)
      .Field("Extra", &GridData::Extra)
      .Method("ToString", &GridData::ToString);

  api.Class<MapData>("MapData")
      .Static("AnalysisMapData(mapString)", MapData::AnalysisMapData)
      .Field("UseTexture", &MapData::UseTexture)
      .Field("MapID", &MapData::MapID)
      .Field("GridWidth", &MapData::GridWidth)
      .Field("GridHeight", &MapData::GridHeight)
      .Field("MapWidth", &MapData::MapWidth)
      .Field("MapHeight", &MapData::MapHeight)
      .Method("TakeCells", TakeCells)
      .Behind("GridDataDictionary");
}
