// Edits the refresh tables of one region, with one RegionRandom for each kind of random object.
#pragma once

#include <string>
#include <vector>

#include "map_editor/ui_manager.h"

namespace Map {

class RegionPop : public UIBase {
  ENGINE_CLASS(RegionPop, UIBase)

 public:
  Map::UILayer UILayer() const override { return Map::UILayer::Pop; }
  // Takes the region's number, an int.
  void InitData(const std::any& uiData) override;

  Handle<Label> titleLabel;
  Handle<SceneObject> regionRandomContent;  // its children are the kinds, in their order
  Handle<SceneObject> sureButton, cancelButton;

 private:
  void OnEnable() override;
  void Confirm();

  int region = 0;
};

struct RegionRandomData {
  int ChildTag = 0;  // the kind: an index into MapDataManager::RandomTouchDescribe
  int Region = 0;
};

// How many objects of one kind a region refreshes, and which ids with what probability.
class RegionRandom : public SceneComponent {
  ENGINE_CLASS(RegionRandom, SceneComponent)

 public:
  struct Table {
    int count = 0;
    std::vector<std::string> entries;
  };

  void InitData(RegionRandomData data);
  // What the inputs hold. Throws, for the user, when that cannot be stored.
  Table Read() const;
  // Whether that differs from what is stored. Throws as Read does.
  bool Changed() const;

  Handle<Label> nameLabel;
  Handle<TextInput> countInput;
  Handle<TextInput> typeCountInput;  // the number of entries
  Handle<GridLayout> typeContent;
  // The first entry row. Its children are "name", "idInput" and "probabilityInput".
  Handle<SceneObject> typeOne;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTypeCountChange();
  void OnRegionPopEnd();
  void ShowRows(int count);
  // What the region holds for the kind; nothing stored reads as no objects and no entries.
  Table Stored() const;

  RegionRandomData regionRandomData;
  int lastTypeCount = 0;  // the rows that show
};

}  // namespace Map
