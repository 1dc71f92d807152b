// Asks for the cell width of a new map and for what it is drawn over: a picture, or a map template
// with its size.
#pragma once

#include <optional>
#include <string>

#include "map/map_data.h"
#include "map_editor/ui_manager.h"

namespace Map {

class CreatePop : public UIBase {
  ENGINE_CLASS(CreatePop, UIBase)

 public:
  Map::UILayer UILayer() const override { return Map::UILayer::Pop; }

  Handle<TextInput> widthInput, mapIDInput, mapWidthInput, mapHeightInput;
  Handle<SceneObject> bgSelectBtn, selectMapBtn, cancelBtn, sureBtn;
  Handle<Label> pathLabel;
  // The view's map area, where a template is previewed in place of the current map.
  Handle<SceneObject> mapContent, MapBase;
  int minWidth = 40;
  int maxWidth = 200;

 private:
  void OnEnable() override;
  void ChoosePicture();
  void Preview();
  void ShowCurrentMap(bool shown);
  void Close();
  void Confirm();
  // What is missing or out of range; empty when nothing is.
  std::string Complaint() const;
  MapHeader ReadHeader() const;

  std::optional<std::string> bgFilePath;
  Handle<SceneObject> curMap;
};

}  // namespace Map
