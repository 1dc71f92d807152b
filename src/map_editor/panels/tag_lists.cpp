/*
 * Fills the tag lists from the open map and sends the chosen tag, or the order to clear a layer,
 * as messages. NumberedTagPanel does the shared work: its OnEnable calls the virtual initUIData,
 * which makes the rows and then calls UpdateToggle to bind, colour and name them. The area,
 * treasure and puzzle lists are built once and then only grow, while the region list is rebuilt at
 * each opening because its rows are named after the region tables. The panels here do not change
 * the map themselves.
 */
#include "map_editor/panels/tag_lists.h"

#include <algorithm>

#include "map/map_data_manager.h"
#include "map_editor/controls.h"
#include "map_editor/pops/region_pop.h"
#include "map_editor/puzzle_tags.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"

namespace Map {
namespace {

constexpr int kFewestTags = 7;
// A stray tag of many millions in a map file must not hang the editor making rows.
constexpr int kMostTags = 2000;

// Between 7 and 2000 tags: a highest tag of 3 gives 7, 50 gives 50 and 5000000 gives 2000. The
// eraser row is not counted.
int TagsToList(int highest) { return std::clamp(highest, kFewestTags, kMostTags); }

// Names a region after the kinds with a count above zero. One such kind gives its full name, with
// the count added for kinds 5 and 6, so kind 5 with a count of 3 ends in " 3". Two or more give
// their short marks joined by "/". No table, or no positive count, gives the name for an empty
// region.
std::string RegionSummary(const RegionData* region) {
  constexpr size_t kAreaStory = 5, kAirWall = 6;
  constexpr auto& kNames = MapDataManager::RandomTouchDescribe;
  std::vector<std::string> marks;
  std::string name = "空区域";
  const size_t kindCount = region ? std::min(region->RefreshCount.size(), kNames.size()) : 0;
  for (size_t kind = 0; kind < kindCount; ++kind) {
    const int* count = region->RefreshCount.Find(std::to_string(kind));
    if (!count || *count <= 0) continue;
    marks.emplace_back(MapDataManager::RandomTouchDescribe1[kind]);
    name = kNames[kind];
    if (kind == kAreaStory || kind == kAirWall) name += fmt::format(" {}", *count);
  }
  return marks.size() > 1 ? engine::Join(marks, "/") : name;
}

}  // namespace

ENGINE_DESCRIBE(LandSelectNode) {}
ENGINE_DESCRIBE(NumberedTagPanel) { ENGINE_FIELDS(addButton, sv); }
ENGINE_DESCRIBE(AreaSelectNode) {}
ENGINE_DESCRIBE(TreasureNode) {}
ENGINE_DESCRIBE(PuzzleNode) {}
ENGINE_DESCRIBE(RegionSelectNode) { ENGINE_FIELDS(item); }

void LandSelectNode::OnEnable() {
  Base::OnEnable();
  ListKinds(MapDataManager::LandDescribe, MapDataManager::GetColorByLand);
}

void LandSelectNode::OnChangeSelect(int tag) {
  MsgManager::Instance().Send(MsgName::LandChange, tag);
}

void LandSelectNode::OnCleanAll() { MsgManager::Instance().Send(MsgName::CleanAllLand); }

void NumberedTagPanel::OnEnable() {
  Base::OnEnable();
  BindClick(*addButton, [this] { OnAddNew(); });
  initUIData();
}

void NumberedTagPanel::initUIData() {
  // True only once, so later openings keep the rows that the user has added.
  if (!std::exchange(isFirstIn, false)) return;
  // The extra row is the eraser: a highest row of 12 makes 13 rows, 0 to 12.
  GrowTo(1 + TagsToList(HighestRowInMap()));
  UpdateToggle();
}

int NumberedTagPanel::HighestRowInMap() const {
  int highest = 0;
  for (const auto& [key, cell] : MapDataManager::Instance().GridDataDictionary)
    highest = std::max(highest, RowOfTag(cell.*value_));
  return highest;
}

void NumberedTagPanel::UpdateToggle() {
  for (int i = 0; i < rowCount(); ++i) {
    BindRow(i);
    row(i).swatch().SetColor(MapDataManager::GetColorByRegion(i).WithAlpha(1));
    row(i).text().SetText(i == 0 ? "删除区域" : fmt::format("区域{}", TagOfRow(i)));
  }
  ShowChosen(chosenTag());
}

void NumberedTagPanel::OnChangeSelect(int tag) { MsgManager::Instance().Send(change_, tag); }

void NumberedTagPanel::OnCleanAll() { MsgManager::Instance().Send(clean_); }

// Adds a single row past the present end, without the limit that applies to tags found in the map.
void NumberedTagPanel::OnAddNew() {
  GrowTo(rowCount() + 1);
  UpdateToggle();
  StartTask(ShowScore());
}

FrameTask NumberedTagPanel::ShowScore() {
  // By then the scroll view has measured the longer list.
  co_await engine::EndOfFrame();
  // Moves the bar to its end, where the new row is. Up to eight rows, the smallest list, it is
  // left alone.
  if (rowCount() > 1 + kFewestTags) sv->verticalBar->SetValue(1);
}

// This and RowOfTag have to undo each other: rows are marked and bound by tag, but the list's
// length is worked out from the row of the highest tag.
int PuzzleNode::TagOfRow(int index) const { return PuzzleTagOfIndex(index); }

int PuzzleNode::RowOfTag(int tag) const { return PuzzleIndexOfTag(tag); }

void RegionSelectNode::OnEnable() {
  MsgManager::Instance().Register(MsgName::RegionPopDetailEnd, *this, &Self::initRegionName);
  Base::OnEnable();
}

void RegionSelectNode::OnDisable() {
  MsgManager::Instance().UnRegister(MsgName::RegionPopDetailEnd, *this, &Self::initRegionName);
}

void RegionSelectNode::initUIData() {
  const MapDataManager& map = MapDataManager::Instance();
  int highest = 0;
  for (const auto& [key, tables] : map.RegionDataDictionary)
    highest = std::max(highest, engine::ParseInt(key).value_or(0));
  engine::LogError("MainLevel:{},maxNum:{}", map.MainLevel, TagsToList(highest));
  // A region that is painted, or added by hand, may have no table yet, but keeps its row, as the
  // rows of the other lists stay.
  const int rows =
      1 + std::max({TagsToList(std::max(highest, HighestRowInMap())), rowCount() - 1, chosenTag()});
  ClearChilds(toggleContent->object());
  // Copies the separate item, because no first row is left to copy from.
  GrowList(*toggleContent, *item, rows);
  UpdateToggle();
}

void RegionSelectNode::UpdateToggle() {
  Base::UpdateToggle();
  // Row 0, the eraser, has no tables to open and keeps the text that the base gave it.
  for (int i = 1; i < rowCount(); ++i) {
    SceneObject& swatch = row(i).swatch().object();
    BindClick(swatch, [this, i] { OnChangeColor(i); });
    if (Label* number = swatch.GetComponentInTree<Label>()) number->SetText(std::to_string(i));
  }
  initRegionName();
}

// Also runs alone on RegionPopDetailEnd, so changed tables show in the names without a rebuild of
// the list.
void RegionSelectNode::initRegionName() {
  const RegionTables& regions = MapDataManager::Instance().RegionDataDictionary;
  for (int i = 1; i < rowCount(); ++i)
    row(i).text().SetText(RegionSummary(regions.Find(std::to_string(i))));
}

void RegionSelectNode::OnChangeColor(int tag) { UIManager::Instance().OpenUI<RegionPop>(tag); }

}  // namespace Map
