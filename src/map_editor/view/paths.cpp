// The view's two uses of the path finder: the walker and the way lines.
#include "map_editor/controls.h"
#include "map_editor/toast.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/log.h"
#include "platform/pipeline/line_renderer.h"
#include "platform/scene/template.h"

namespace Map {
namespace {

// Returns the key it was given, so that the check can stand inside an expression.
CellKey RequireOnMap(CellKey key) {
  if (!MapDataManager::Instance().GridDataDictionary.Contains(key))
    throw engine::Error("方块 {} 不在地图上", key.ToString());
  return key;
}

// Text that cannot be parsed and a cell that is off the map fail with different messages, so the
// user can tell a typing slip from a wrong place.
CellKey ReadWayPoint(const std::string& text) {
  if (const std::optional<CellKey> key = CellKey::TryParse(text)) return RequireOnMap(*key);
  throw engine::Error("“{}”不是 x_y 形式的坐标", text);
}

}  // namespace

// Built afresh for every search, so that land painted since the last one counts. Mountain and
// river cells are included too, but marked as not passable.
std::shared_ptr<RoadNodeDictionary> MapEditorView::getCurrentRoadNodesDictionary() {
  auto nodes = std::make_shared<RoadNodeDictionary>();
  nodes->Reserve(map().GridDataDictionary.size());
  for (const auto& [key, cell] : map().GridDataDictionary)
    nodes->Add(key, std::make_shared<RoadNode>(key, cell.Land != kMountain && cell.Land != kRiver));
  return nodes;
}

void MapEditorView::OnSearchSelect() {
  const CellKey target = getCurrentClickedRoadPos();
  if (!map().GridDataDictionary.Contains(target)) return;
  const Vec2 walker = mapPlayer->transform().localPosition();
  // Worked out from where the walker stands now, so a press in the middle of a walk starts from
  // the cell it has reached.
  currentPosKey = RequireOnMap(geometry().getWorldPointByPixel(walker));

  const auto nodes = getCurrentRoadNodesDictionary();
  RoadPath path;
  aStarRoadSeeker.emplace(nodes).SeekPath(false, nodes->At(currentPosKey), nodes->At(target), path);
  // Fewer than two nodes means that there is no step to take.
  if (path.size() < 2) return;

  std::vector<Vec2> centres;
  // The first node is the walker's own cell and is left out: a path of 4 nodes gives 3 moves.
  for (const RoadNodePtr& node : std::span(path).subspan(1))
    centres.push_back(geometry().getCenterPointByWordPoint(node->cell()));
  mapPlayer->PlayMoveAnimation(centres, [this](Vec2 centre) { OnRunOneGridEndAction(centre); });
}

void MapEditorView::OnRunOneGridEndAction(Vec2 centre) {
  currentPosKey = geometry().getWordPointByCenterPoint(centre);
}

void MapEditorView::OnGenerateLine(std::vector<std::string> paths) {
  Attempt("无法生成路线：", [&] {
    std::vector<CellKey> points;
    points.reserve(paths.size());
    // All the texts are read before anything is drawn, so one bad point leaves the present line as
    // it was.
    for (const std::string& text : paths) points.push_back(ReadWayPoint(text));
    AddLine(points);
  });
}

void MapEditorView::AddLine(const std::vector<CellKey>& points) {
  const auto nodes = getCurrentRoadNodesDictionary();
  AStarRoadSeeker seeker(nodes);
  engine::Log("MapDicCount:{}", nodes->size());
  std::vector<Vec3> centres;
  RoadPath path;
  // Searches from each point to the next, so 3 points take 2 searches; with fewer than 2 points
  // there are none, and the line is empty.
  for (size_t i = 1; i < points.size(); ++i) {
    const auto result =
        seeker.SeekPathWithDebug(false, nodes->At(points[i - 1]), nodes->At(points[i]), path);
    engine::Log("A1  time:{}ms  step:{}", result.Time, result.Step);
    // A leg without a usable path adds no points, and the remaining legs are still drawn.
    if (path.size() < 2) continue;
    for (const RoadNodePtr& node : path)
      centres.emplace_back(geometry().getCenterPointByWordPoint(node->cell()), 0);
  }

  SceneObject& line =
      PlaceLine(*engine::BuiltIn().Require<Template>("eff/effPrefab/other/line_red"));
  line.RequireComponent<engine::LineRenderer>().points = std::move(centres);
  // The former line goes only once its successor exists, so a missing template does not cost the
  // user the old one. Lines from OnLoadLine are not tracked here and stay beside it.
  if (_linePrefab) _linePrefab->DestroyNow();
  _linePrefab = line;
}

SceneObject& MapEditorView::PlaceLine(const Template& line) {
  SceneObject& copy = line.Instantiate(&*LineContent);
  // Position and scale are reset so that the points, given in pixels of the map, land on their
  // cells whatever the template was saved with.
  copy.transform().SetLocalPosition(Vec3(0));
  copy.transform().SetLocalScale(Vec3(1));
  copy.RequireComponent<engine::LineRenderer>().SetSortingLayer("MapCell");
  return copy;
}

void MapEditorView::OnLoadLine(int id) {
  const std::string path = fmt::format("eff/effPrefab/mapline/mapLine{}", id);
  // A missing template is an ordinary result here, since the number comes from outside; an id of 5
  // looks for mapLine5.
  if (const auto line = engine::BuiltIn().Load<Template>(path)) {
    PlaceLine(*line);
  } else {
    engine::Log("not exit {}", id);
    ShowToast("找不到路线模板 " + path);
  }
}

// Removes generated and loaded lines alike, as both are children of LineContent.
void MapEditorView::OnCleanLine() { ClearChilds(*LineContent); }

}  // namespace Map
