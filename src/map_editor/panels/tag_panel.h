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
  // Marks the row of `tag`, the tag that the brush paints, and tells nobody. Every rebuild of the
  // list marks it again, so the list never shows a row that a click would not paint.
  void ShowChosen(int tag);

  Handle<GridLayout> toggleContent;
  Handle<SceneObject> cleanButton;

 protected:
  void OnEnable() override;
  virtual void OnChangeSelect(int tag) = 0;
  virtual void OnCleanAll() = 0;

  virtual int TagOfRow(int index) const { return index; }
  virtual int RowOfTag(int tag) const { return tag; }
  int chosenTag() const { return chosenTag_; }

  int rowCount() const { return rows().childCount(); }
  TagRow row(int index) const { return TagRow(rows().child(index)); }
  // Adds copies of the first row until there are that many.
  void GrowTo(int count);
  // Makes a click on the row choose its tag.
  void BindRow(int index);
  // For layers whose tags are a table of kinds: one row for each, all of it in the kind's colour.
  void ListKinds(std::span<const std::string_view> names, Color (*colorOf)(int));

 private:
  SceneObject& rows() const;

  int chosenTag_ = 0;
};

}  // namespace Map
