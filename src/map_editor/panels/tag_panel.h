// What the panels of the six painting tools share: a list with one row for each tag, and a button
// that clears the layer.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "map_editor/engine_names.h"

namespace Map {

// The parts of a row, found by their place in it.
class TagRow {
 public:
  explicit TagRow(SceneObject& row) : row_(row) {}

  Toggle& toggle() const;  // on the first child, which also takes the click
  Label& text() const;     // the first label
  Sprite& swatch() const;  // the last sprite
  std::vector<Sprite*> sprites() const;

 private:
  SceneObject& row_;
};

class TagPanel : public SceneComponent {
  ENGINE_CLASS(TagPanel, SceneComponent)

 public:
  // Switches row 0 on and the others off, and tells nobody.
  void ShowFirstRowChosen();

  Handle<GridLayout> toggleContent;
  Handle<SceneObject> cleanButton;

 protected:
  void OnEnable() override;
  virtual void OnChangeSelect(int tag) = 0;
  virtual void OnCleanAll() = 0;

  int rowCount() const { return rows().childCount(); }
  TagRow row(int index) const { return TagRow(rows().child(index)); }
  // Adds copies of the first row until there are that many.
  void GrowTo(int count);
  // Makes a click on the row choose `tag`, and switches the row on or off.
  void BindRow(int index, int tag, bool on);
  // For layers whose tags are a table of kinds: one row for each, all of it in the kind's colour.
  void ListKinds(std::span<const std::string_view> names, Color (*colorOf)(int));

 private:
  SceneObject& rows() const;
};

}  // namespace Map
