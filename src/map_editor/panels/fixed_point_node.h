// The panel of the fixed-point tool. It edits one cell, and writes straight into its record.
#pragma once

#include "map/grid_data.h"
#include "map_editor/panels/tag_panel.h"

namespace Map {

class FixedPointNode : public TagPanel {
  ENGINE_CLASS(FixedPointNode, TagPanel)

 public:
  // Shows that cell, which must have a record.
  void InitData(CellKey key);

  Handle<Label> gridPosLabel;
  Handle<TextInput> idInput, extraInput;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChangeSelect(int tag) override;
  // Clears the kind and the id of every cell. The free texts stay.
  void OnCleanAll() override;
  void OnIdChange();
  void OnExtarChange();

  GridData& cell() const;
  void ShowKindAndId();

  CellKey posKey;
};

}  // namespace Map
