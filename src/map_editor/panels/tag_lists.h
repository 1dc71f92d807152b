// The panels from which the user picks the tag to paint.
#pragma once

#include "map/grid_data.h"
#include "map_editor/msg_manager.h"
#include "map_editor/panels/tag_panel.h"

namespace Map {

class LandSelectNode : public TagPanel {
  ENGINE_CLASS(LandSelectNode, TagPanel)

 private:
  void OnEnable() override;
  void OnChangeSelect(int tag) override;
  void OnCleanAll() override;
};

// A list of numbered tags that the user can lengthen. Row 0 is the eraser.
class NumberedTagPanel : public TagPanel {
  ENGINE_CLASS(NumberedTagPanel, TagPanel)

 public:
  Handle<SceneObject> addButton;
  Handle<ScrollView> sv;

 protected:
  NumberedTagPanel(MsgName change, MsgName clean, int GridData::*value)
      : change_(change), clean_(clean), value_(value) {}

  void OnEnable() override;
  // At the first opening, makes a row for every tag up to the highest that the map uses.
  virtual void initUIData();
  virtual void UpdateToggle();
  // The row of the highest tag that the map's cells hold.
  int HighestRowInMap() const;

 private:
  void OnChangeSelect(int tag) override;
  void OnCleanAll() override;
  void OnAddNew();
  FrameTask ShowScore();

  MsgName change_, clean_;
  int GridData::*value_;
  bool isFirstIn = true;
};

class AreaSelectNode : public NumberedTagPanel {
  ENGINE_CLASS(AreaSelectNode, NumberedTagPanel)

 public:
  AreaSelectNode() : Base(MsgName::AreaChange, MsgName::CleanAllArea, &GridData::Area) {}
};

class TreasureNode : public NumberedTagPanel {
  ENGINE_CLASS(TreasureNode, NumberedTagPanel)

 public:
  TreasureNode() : Base(MsgName::TreasureChange, MsgName::CleanAllTreasure, &GridData::Treasure) {}
};

class PuzzleNode : public NumberedTagPanel {
  ENGINE_CLASS(PuzzleNode, NumberedTagPanel)

 public:
  PuzzleNode() : Base(MsgName::PuzzleChange, MsgName::CleanAllPuzzle, &GridData::Puzzle) {}

 private:
  int TagOfRow(int index) const override;
  int RowOfTag(int tag) const override;
};

// Lists the regions by what they refresh, anew at every opening. A click on a swatch opens that
// region's tables.
class RegionSelectNode : public NumberedTagPanel {
  ENGINE_CLASS(RegionSelectNode, NumberedTagPanel)

 public:
  RegionSelectNode() : Base(MsgName::RegionChange, MsgName::CleanAllRegion, &GridData::Region) {}

  Handle<SceneObject> item;  // the rows are copies of it

 private:
  void OnEnable() override;
  void OnDisable() override;
  void initUIData() override;
  void UpdateToggle() override;
  void initRegionName();
  void OnChangeColor(int tag);
};

}  // namespace Map
