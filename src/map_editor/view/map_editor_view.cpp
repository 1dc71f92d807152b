/*
 * Wires the editor's screen to its buttons, messages and map area, and switches between tools and
 * visible layers. A static table with a row for each layer drives nearly all of it, so the code
 * loops over rows instead of naming layers. Choosing a tool goes through setContentActive, which
 * opens that tool's panel and closes the others; painting later looks at which panel is open to
 * decide what a press does. Layer visibility is separate state, kept in toggleArr and copied to
 * the toggles and the items' parents. OnEnable must run first, since it creates the pools that
 * items are taken from.
 */
#include "map_editor/view/map_editor_view.h"

#include "framework/dialogs/desktop_dialogs.h"
#include "map_editor/controls.h"
#include "map_editor/panels/tag_panel.h"
#include "map_editor/toast.h"
#include "platform/base/describe.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_input.h"

namespace Map {
namespace {

// Layers are numbered from 1 and the table from 0, so FixedPoint, number 3, is found at index 2.
size_t IndexOf(Layer layer) { return static_cast<size_t>(layer) - 1; }
// The cast holds only while Layer and Tool give the same number to the same layer; Tool has Walker
// at 0 and the layers from 1 to 6.
Tool ToolOf(Layer layer) { return static_cast<Tool>(layer); }

}  // namespace

ENGINE_DESCRIBE(MapEditorView) {
  ENGINE_FIELDS(mapContent, posScaleContent, mapBase, bgTexture, gridLine, blinkSprite, mapPlayer,
                LineContent, verticalScrollBar, horizontalScrollBar, posLabel);
  ENGINE_FIELDS(createButton, openButton, openFileButton, saveButton, enlargeButton, narrowButton,
                showGridButton, capButton);
  ENGINE_FIELDS(workButton, landButton, regionButton, fixedPointButton, areaButton, treasureButton,
                puzzleButton, generateLineButton);
  ENGINE_FIELDS(toggleContent, toggle1, toggle2, toggle3, toggle4, toggle5, toggle6, welcome);
  ENGINE_FIELDS(landContent, regionContent, fixedPointContent, areaContent, treasureContent,
                puzzleContent, GenerateLinePrefab);
  ENGINE_FIELDS(LandParent, RegionParent, FixParent, AreaParent, TreasureParent, PuzzleParent);
  ENGINE_FIELDS(LandItemPrefab, RegionItemPrefab, FixItemPrefab, AreaItemPrefab, TreasureItemPrefab,
                PuzzleItemPrefab, PoolParent);
  ENGINE_FIELDS(bgTextureMaxScale, bgTextureMinScale);
}

std::span<const MapEditorView::LayerParts> MapEditorView::AllLayers() {
  using V = MapEditorView;
  // The rows must stay in the order of the Layer numbers, because PartsOf finds them by index. The
  // index also selects the layer's entry in toggleArr, so a new layer needs a row here, a place
  // there and a Tool of the same number.
  static constexpr LayerParts kLayers[] = {
      {Layer::Land, "land", 4000, &GridData::Land, &V::currentLandTag, &V::landContent, &V::toggle1,
       &V::LandParent, &V::LandItemPrefab, &V::LandItemDic},
      {Layer::Region, "region", 500, &GridData::Region, &V::currentRegionTag, &V::regionContent,
       &V::toggle2, &V::RegionParent, &V::RegionItemPrefab, &V::RegionItemDic},
      {Layer::FixedPoint, "fix", 100, &GridData::Touch, nullptr, &V::fixedPointContent, &V::toggle3,
       &V::FixParent, &V::FixItemPrefab, &V::FixItemDic},
      {Layer::Area, "area", 500, &GridData::Area, &V::currentAreaTag, &V::areaContent, &V::toggle4,
       &V::AreaParent, &V::AreaItemPrefab, &V::AreaItemDic},
      {Layer::Treasure, "treasure", 200, &GridData::Treasure, &V::currentTreasureTag,
       &V::treasureContent, &V::toggle5, &V::TreasureParent, &V::TreasureItemPrefab,
       &V::TreasureItemDic},
      {Layer::Puzzle, "puzzle", 200, &GridData::Puzzle, &V::currentPuzzleTag, &V::puzzleContent,
       &V::toggle6, &V::PuzzleParent, &V::PuzzleItemPrefab, &V::PuzzleItemDic},
  };
  return kLayers;
}

// The index is not checked, so the argument must be one of the layers in the table.
const MapEditorView::LayerParts& MapEditorView::PartsOf(Layer layer) {
  return AllLayers()[IndexOf(layer)];
}

// OnEnable and OnDisable both walk this one list, so whatever is registered is also unregistered.
// The visitor has to be generic, because the handlers take different arguments: a tag, a cell, the
// save data, a list of texts or nothing.
template <class Visit>
void MapEditorView::ForEachMessage(Visit visit) {
  visit(MsgName::CreatePopEnd, &MapEditorView::OnCreatePopEnd);
  visit(MsgName::SavePopEnd, &MapEditorView::OnSavePopEnd);
  visit(MsgName::RegionChange, &MapEditorView::OnRegionSelect);
  visit(MsgName::AreaChange, &MapEditorView::OnAreaSelect);
  visit(MsgName::TreasureChange, &MapEditorView::OnTreasureSelect);
  visit(MsgName::PuzzleChange, &MapEditorView::OnPuzzleSelect);
  visit(MsgName::LandChange, &MapEditorView::OnLandSelect);
  visit(MsgName::CleanAllRegion, &MapEditorView::OnCleanAllRegion);
  visit(MsgName::CleanAllArea, &MapEditorView::OnCleanAllArea);
  visit(MsgName::CleanAllTreasure, &MapEditorView::OnCleanAllTreasure);
  visit(MsgName::CleanAllPuzzle, &MapEditorView::OnCleanAllPuzzle);
  visit(MsgName::CleanAllLand, &MapEditorView::OnCleanAllLand);
  visit(MsgName::FixedPointSelect, &MapEditorView::OnFixedPointSelect);
  visit(MsgName::FixedPointClear, &MapEditorView::OnFixedPointClear);
  visit(MsgName::GenerateLine, &MapEditorView::OnGenerateLine);
  visit(MsgName::SaveLine, &MapEditorView::OnSaveLine);
  visit(MsgName::LoadLine, &MapEditorView::OnLoadLine);
  visit(MsgName::CleanLine, &MapEditorView::OnCleanLine);
}

void MapEditorView::OnEnable() {
  DesktopDialogs::InstallForTools();
  isWork = false;
  // With no map yet, this leaves the welcome object showing and the map's controls hidden.
  ShowBtn(false);
  ForEachMessage([this](MsgName msg, auto on) { MsgManager::Instance().Register(msg, *this, on); });
  BindButtons();
  BindMapArea();
  engine::Window::onClose.Set(*this, [this](bool& keepOpen) { OnWindowClose(keepOpen); });
  for (const LayerParts& parts : AllLayers())
    pools_.CreatePool(parts.poolKey, *(this->*parts.original), *PoolParent, parts.poolSize);
}

void MapEditorView::OnDisable() {
  ForEachMessage(
      [this](MsgName msg, auto on) { MsgManager::Instance().UnRegister(msg, *this, on); });
  // A handle may already be empty when the view is disabled, hence the test before disconnecting.
  for (const Handle<ScrollBar>& bar : {verticalScrollBar, horizontalScrollBar})
    if (bar) bar->onChange.Disconnect(*this);
}

void MapEditorView::BindButtons() {
  const auto bind = [this](const Handle<SceneObject>& button, void (MapEditorView::*action)()) {
    BindClick(*button, [this, action] { (this->*action)(); });
  };
  bind(enlargeButton, &MapEditorView::OnEnlargeClicked);
  bind(narrowButton, &MapEditorView::OnNarrowClicked);
  bind(capButton, &MapEditorView::OnCapClicked);
  bind(regionButton, &MapEditorView::OnRegionClicked);
  bind(areaButton, &MapEditorView::OnAreaClicked);
  bind(treasureButton, &MapEditorView::OnTreasureClicked);
  bind(puzzleButton, &MapEditorView::OnPuzzleClicked);
  bind(landButton, &MapEditorView::OnLandClicked);
  bind(createButton, &MapEditorView::OnCreateClicked);
  bind(saveButton, &MapEditorView::OnSaveClicked);
  bind(openButton, &MapEditorView::OnOpenClicked);
  bind(openFileButton, &MapEditorView::OnOpenFileClicked);
  bind(fixedPointButton, &MapEditorView::OnFiexedPointClicked);
  bind(workButton, &MapEditorView::OnWorkClicked);
  bind(showGridButton, &MapEditorView::showGrid);
  bind(generateLineButton, &MapEditorView::OnGenerateClick);
  for (const LayerParts& parts : AllLayers()) {
    Toggle& toggle = *(this->*parts.toggle);
    // The handler outlives the loop, but its captures stay valid: the row is in a static table,
    // and the reference is to the toggle itself. The toggle's value is read at the time of the
    // click.
    BindClick(toggle.object(), [&] { ShowLayer(parts.layer, toggle.value()); });
  }
}

void MapEditorView::BindMapArea() {
  engine::WidgetInput::onPointerMove.Set(*this, [this](Vec2) { OnMouseMove(); });
  verticalScrollBar->onChange.Connect(*this, [this] { OnVerticalMove(); });
  horizontalScrollBar->onChange.Connect(*this, [this] { OnHorizontalMove(); });
  mapContent->onViewChange.Set(*this, [this] { UpdatePosition(); });

  auto& listener = engine::PointerListener::Of(bgTexture->object());
  // With the walker chosen, a drag still comes here but changes nothing, as setContentActive has
  // closed the panels that OnGridSelect looks for.
  listener.onDrag = [this](SceneObject&, Vec2) { OnGridSelect(true); };
  listener.onPress = [this](SceneObject&, bool pressed) {
    if (!isWork) {
      OnGridSelect(pressed);
    } else if (pressed) {
      // OnSearchSelect throws if the walker stands off the map, so it runs inside Attempt. Only
      // the press starts a search; the release is ignored.
      Attempt("无法寻路：", [this] { OnSearchSelect(); });
    }
  };
}

// The buttons for creating and opening are not in the list, so they stay usable while there is no
// map.
void MapEditorView::ShowBtn(bool isShow) {
  for (const Handle<SceneObject>& control :
       {enlargeButton, narrowButton, capButton, saveButton, landButton, regionButton, areaButton,
        treasureButton, puzzleButton, fixedPointButton, workButton, showGridButton, toggleContent,
        generateLineButton})
    control->SetActive(isShow);
  welcome->SetActive(!isShow);
}

// Makes one tool current and closes the panels of the rest. Tool::None is -1, which equals no
// layer and no button number, so it closes everything. The buttons below are counted from 0 in the
// order of Tool: for Tool::Area, number 4, only areaButton is set. Reordering either list would
// light the wrong button.
void MapEditorView::setContentActive(Tool tool) {
  isWork = tool == Tool::Walker;
  mapPlayer->object().SetActive(isWork);
  for (const LayerParts& parts : AllLayers())
    (this->*parts.panel)->SetActive(tool == ToolOf(parts.layer));
  blinkSprite->object().SetActive(tool == Tool::FixedPoint);
  GenerateLinePrefab->SetActive(tool == Tool::WayLine);

  // The tool buttons, in the order of the tools, show which one is current.
  for (int number = 0;
       const auto& button : {workButton, landButton, regionButton, fixedPointButton, areaButton,
                             treasureButton, puzzleButton, generateLineButton})
    button->RequireComponent<Toggle>().SetValue(tool == Tool{number++});
}

// Also makes the layer visible, even if the user had hidden it, so that painting can be seen.
void MapEditorView::ChooseLayerTool(Layer layer) {
  setContentActive(ToolOf(layer));
  ShowLayer(layer, true);
  // The list shows the tag that the view paints with; opening the panel may have rebuilt it.
  const LayerParts& parts = PartsOf(layer);
  // Fixed points have no current tag, so there is no choice to show in their panel.
  if (parts.currentTag)
    (this->*parts.panel)->RequireComponent<TagPanel>().ShowChosen(this->*parts.currentTag);
}

void MapEditorView::OnWorkClicked() {
  setContentActive(Tool::Walker);
  mapPlayer->PlaceAt(Vec2(0));
}

void MapEditorView::OnLandClicked() {
  // Reset before ChooseLayerTool, which passes the tag on to the panel. The other layers keep the
  // tag last chosen when their tool is reopened.
  currentLandTag = 0;
  ChooseLayerTool(Layer::Land);
}

void MapEditorView::OnFiexedPointClicked() {
  ChooseLayerTool(Layer::FixedPoint);
  // Comes after the panel is opened, and gives it a cell to edit until the user presses another
  // one.
  SelectFixedPoint({0, 0});
}

// The single place where toggleArr changes, which keeps the record, the toggle and the parent's
// visibility in step whether the call comes from a click or from code.
void MapEditorView::ShowLayer(Layer layer, bool shown) {
  toggleArr[IndexOf(layer)] = shown;
  (this->*PartsOf(layer).toggle)->SetValue(shown);
  hideOtherRoleGrid();
}

// Hides a layer through its parent, so the items' own state survives until the layer is shown
// again.
void MapEditorView::hideOtherRoleGrid() {
  for (const LayerParts& parts : AllLayers())
    GetItemParentByType(parts.layer).SetActive(toggleArr[IndexOf(parts.layer)]);
}

// Brings the tags, the tools and the panels' lists back to their starting state together;
// resetting the tags alone would leave a list showing a choice that painting no longer uses.
void MapEditorView::initUIStatus() {
  currentRegionTag = currentAreaTag = currentTreasureTag = currentPuzzleTag = currentLandTag = 0;
  setContentActive(Tool::None);
  // The lists outlive a map, and a list that is rebuilt when it opens makes room for its tag.
  for (const LayerParts& parts : AllLayers())
    if (parts.currentTag) (this->*parts.panel)->RequireComponent<TagPanel>().ShowChosen(0);
}

}  // namespace Map
