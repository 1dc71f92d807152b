// The editor's main screen. The map itself lives in MapDataManager; the view keeps what shows it,
// the current tool and its tags, and hears from the panels and pop-ups through MsgManager.
//
// The class has a source file for each concern, named in the sections below.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/overwrite_guard.h"
#include "map/a_star_road_seeker.h"
#include "map/map_data_manager.h"
#include "map_editor/backdrop.h"
#include "map_editor/cell_items.h"
#include "map_editor/grid_geometry.h"
#include "map_editor/item_pools.h"
#include "map_editor/map_player.h"
#include "map_editor/msg_manager.h"
#include "map_editor/ui_manager.h"

namespace Map {

enum class Tool { None = -1, Walker, Land, Region, FixedPoint, Area, Treasure, Puzzle, WayLine };

class MapEditorView : public UIBase {
  ENGINE_CLASS(MapEditorView, UIBase)

 public:
  using ItemMap = CellMap<Handle<SceneObject>>;

  Map::UILayer UILayer() const override { return Map::UILayer::View; }

  // The map area. posScaleContent and mapBase are zoomed and scrolled together, and everything in
  // them is placed in pixels of the map, from its bottom left corner.
  Handle<Panel> mapContent;
  Handle<SceneObject> posScaleContent;
  Handle<SceneObject> mapBase;      // holds the copy of a map template
  Handle<TextureWidget> bgTexture;  // as large as the map; takes the presses that paint
  Handle<TextureWidget> gridLine;
  Handle<Widget> blinkSprite;  // marks the cell that the fixed-point panel edits
  Handle<MapPlayer> mapPlayer;
  Handle<SceneObject> LineContent;
  Handle<ScrollBar> verticalScrollBar, horizontalScrollBar;
  Handle<Label> posLabel;

  Handle<SceneObject> createButton, openButton, openFileButton, saveButton;
  Handle<SceneObject> enlargeButton, narrowButton, showGridButton, capButton;
  Handle<SceneObject> workButton, landButton, regionButton, fixedPointButton, areaButton,
      treasureButton, puzzleButton, generateLineButton;
  Handle<SceneObject> toggleContent;
  Handle<Toggle> toggle1, toggle2, toggle3, toggle4, toggle5, toggle6;
  Handle<SceneObject> welcome;  // shown until there is a map

  // The tools' panels; the last is the way line's.
  Handle<SceneObject> landContent, regionContent, fixedPointContent, areaContent, treasureContent,
      puzzleContent, GenerateLinePrefab;

  // For each layer, the parent of its items and the object that they are copies of.
  Handle<SceneObject> LandParent, RegionParent, FixParent, AreaParent, TreasureParent, PuzzleParent;
  Handle<SceneObject> LandItemPrefab, RegionItemPrefab, FixItemPrefab, AreaItemPrefab,
      TreasureItemPrefab, PuzzleItemPrefab;
  Handle<SceneObject> PoolParent;

  // An item stays here, perhaps invisible, until another map is shown.
  ItemMap LandItemDic, RegionItemDic, FixItemDic, AreaItemDic, TreasureItemDic, PuzzleItemDic;

  float bgTextureScale = 1;  // the zoom
  float bgTextureMaxScale = 2;
  float bgTextureMinScale = 0.2F;

 private:
  // The members that belong to one layer.
  struct LayerParts {
    Layer layer;
    const char* poolKey;
    int poolSize;
    int GridData::*value;
    int MapEditorView::*currentTag;  // null for fixed points, which their panel writes
    Handle<SceneObject> MapEditorView::*panel;
    Handle<Toggle> MapEditorView::*toggle;
    Handle<SceneObject> MapEditorView::*parent;
    Handle<SceneObject> MapEditorView::*original;
    ItemMap MapEditorView::*items;
  };
  static std::span<const LayerParts> AllLayers();
  static const LayerParts& PartsOf(Layer layer);

  static MapDataManager& map() { return MapDataManager::Instance(); }
  static GridGeometry geometry() { return GridGeometry(map()); }
  static bool hasMap() { return !map().GridDataDictionary.empty(); }

  // map_editor_view.cpp: wiring, tools and layer visibility.
  void OnEnable() override;
  void OnDisable() override;
  template <class Visit>
  static void ForEachMessage(Visit visit);
  void BindButtons();
  void BindMapArea();
  void ShowBtn(bool isShow);
  void setContentActive(Tool tool);
  void ChooseLayerTool(Layer layer);
  void OnWorkClicked();
  void OnLandClicked();
  void OnRegionClicked() { ChooseLayerTool(Layer::Region); }
  void OnFiexedPointClicked();
  void OnAreaClicked() { ChooseLayerTool(Layer::Area); }
  void OnTreasureClicked() { ChooseLayerTool(Layer::Treasure); }
  void OnPuzzleClicked() { ChooseLayerTool(Layer::Puzzle); }
  void OnGenerateClick() { setContentActive(Tool::WayLine); }
  void ShowLayer(Layer layer, bool shown);
  void hideOtherRoleGrid();
  void initUIStatus();

  // items.cpp
  void InitMap();
  SceneObject& GetGridItem(CellKey cell, Layer layer);
  SceneObject& GetPrefabByType(Layer layer);
  SceneObject& GetItemParentByType(Layer layer) const { return *(this->*PartsOf(layer).parent); }
  void AddToItemDic(CellKey key, SceneObject& item, Layer layer);
  void ClearChildsByKey(SceneObject& parent, const std::string& key);
  void ClearAllItems();

  // painting.cpp
  CellKey getCurrentClickedRoadPos() const;
  void OnGridSelect(bool press);
  void Paint(GridData& cell, Layer layer, int value);
  void ClearLayer(Layer layer);
  void SelectFixedPoint(CellKey key);
  void OnFixedPointSelect(int tag);
  void OnFixedPointClear(CellKey key);
  void OnLandSelect(int landTag) { currentLandTag = landTag; }
  void OnRegionSelect(int regionTag) { currentRegionTag = regionTag; }
  void OnAreaSelect(int areaId) { currentAreaTag = areaId; }
  void OnTreasureSelect(int treasureId) { currentTreasureTag = treasureId; }
  void OnPuzzleSelect(int puzzleId) { currentPuzzleTag = puzzleId; }
  void OnCleanAllLand() { ClearLayer(Layer::Land); }
  void OnCleanAllRegion() { ClearLayer(Layer::Region); }
  void OnCleanAllArea() { ClearLayer(Layer::Area); }
  void OnCleanAllTreasure() { ClearLayer(Layer::Treasure); }
  void OnCleanAllPuzzle() { ClearLayer(Layer::Puzzle); }

  // files.cpp
  void OnCreateClicked();
  void OnCreatePopEnd();
  void OnOpenClicked();
  void OpenMap(const std::string& path);
  void ShowMap(const Backdrop& backdrop);
  void OnSaveClicked();
  void OnSavePopEnd(SavePopData data);
  void SaveMap(SavePopData data);
  void OnOpenFileClicked();
  void ShowTime(std::string_view s);

  // unsaved_work.cpp: nothing that the user has not saved is dropped without a question.
  void KeepAsSaved();
  bool HasUnsavedWork() const;
  // Takes the step at once when there is nothing to lose; otherwise asks first. `step` says what
  // it is, as in "打开其他地图".
  void AskBeforeDropping(std::string_view step, std::function<void()> then);
  void OnWindowClose(bool& keepOpen);

  // snapshot.cpp
  void OnCapClicked();
  FrameTask WaitCap();
  void FitMapToScreen();
  void ShowSurroundings(bool shown);
  void StyleTerrain(bool forSnapshot);
  Image CaptureCamera(Camera& camera, engine::Rect rect);

  // zoom.cpp
  void OnUpdate() override;
  void OnEnlargeClicked();
  void OnNarrowClicked();
  void OnVerticalMove() { UpdatePosition(); }
  void OnHorizontalMove() { UpdatePosition(); }
  void UpdatePosition();
  void PlaceContent(Vec2 position);
  void OnMouseMove();
  void showGrid();
  void FitGridLines();

  // paths.cpp
  static std::shared_ptr<RoadNodeDictionary> getCurrentRoadNodesDictionary();
  void OnSearchSelect();
  void OnRunOneGridEndAction(Vec2 centre);
  void OnGenerateLine(std::vector<std::string> paths);
  void AddLine(const std::vector<CellKey>& points);
  SceneObject& PlaceLine(const Template& line);
  void OnLoadLine(int id);
  void OnSaveLine(std::string /*id*/) {}  // Lines are kept as templates, which only artists write.
  void OnCleanLine();

  // What painting writes.
  int currentLandTag = 0;
  int currentRegionTag = 0;
  int currentAreaTag = 0;
  int currentTreasureTag = 0;
  int currentPuzzleTag = 0;
  CellKey currentFixedPointKey;

  bool isWork = false;  // the walker is the current tool
  std::array<bool, 6> toggleArr{true, true, true, true, true, true};
  ItemPools pools_;

  std::string ownFile_;  // the file that this map was opened from or last saved to
  QuillFramework::OverwriteGuard ownFileGuard_;  // what that file held then
  MapData savedWork_;                            // the map as it was opened, made or last saved
  double loadTime = 0;
  engine::TaskHandle capture_;

  std::optional<AStarRoadSeeker> aStarRoadSeeker;
  CellKey currentPosKey;  // the walker's cell
  Handle<SceneObject> _linePrefab;
};

}  // namespace Map
