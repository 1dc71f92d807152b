// The panel of the way-line tool: the cells that the line passes through, one editable row each.
// The rows and the lines last only as long as the tool is current.
#pragma once

#include "map/cell_key.h"
#include "map_editor/engine_names.h"

namespace Map {

class GenerateLineNode : public SceneComponent {
  ENGINE_CLASS(GenerateLineNode, SceneComponent)

 public:
  Handle<TextInput> idInput;    // sent with the save button
  Handle<TextInput> loadInput;  // the id of the line template to load
  Handle<SceneObject> generateButton, saveButton, loadButton, cleanButton;
  Handle<ScrollView> uiScrollView;
  Handle<GridLayout> uiGrid;
  // A row: its first child holds the input, its second is the delete button.
  Handle<SceneObject> itemPrefab;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAddPoint(CellKey key);
  void OnGenerate();
  void OnLoad();
  void OnSave();
  void OnClean();
  void LayOutRows();
};

}  // namespace Map
