/*
 * Keeps the rows of a list in step with the chosen tag. A click stores the tag and hands it to the
 * subclass through OnChangeSelect, while ShowChosen only stores and marks it. Rows are the
 * children of the grid, with no list beside them, so anything that adds rows must bind them as
 * well.
 */
#include "map_editor/panels/tag_panel.h"

#include "map_editor/controls.h"
#include "map_editor/pops/confirm_pop.h"
#include "platform/base/describe.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"

namespace Map {
namespace {

template <class T>
std::vector<T*> RequireAll(const SceneObject& row) {
  // Inactive parts count too, so a row that is hidden or partly switched off can still be filled
  // in.
  std::vector<T*> found = row.GetComponentsInTree<T>(engine::Inactive::Include);
  if (found.empty()) throw engine::Error("{}: the row has no {}", row.path(), T::kTypeName);
  return found;
}

}  // namespace

Toggle& TagRow::toggle() const { return row_.child(0).RequireComponent<Toggle>(); }
Label& TagRow::text() const { return *RequireAll<Label>(row_).front(); }
Sprite& TagRow::swatch() const { return *sprites().back(); }
std::vector<Sprite*> TagRow::sprites() const { return RequireAll<Sprite>(row_); }

ENGINE_DESCRIBE(TagPanel) { ENGINE_FIELDS(toggleContent, cleanButton); }

void TagPanel::OnEnable() {
  BindClearAll(*cleanButton, "这一层的全部标记", [this] { OnCleanAll(); });
}

void TagPanel::ShowChosen(int tag) {
  chosenTag_ = tag;
  // Compares tags and not row numbers. A tag without a row leaves every row unmarked but stays
  // chosen.
  for (int i = 0; i < rowCount(); ++i) row(i).toggle().SetValue(TagOfRow(i) == tag);
}

SceneObject& TagPanel::rows() const { return toggleContent->object(); }

// The first row is the pattern, so the list must never be empty here.
void TagPanel::GrowTo(int count) { GrowList(*toggleContent, rows().child(0), count); }

void TagPanel::BindRow(int index) {
  // The tag is worked out now, when the row is bound, and not at the click.
  BindClick(row(index).toggle().object(), [this, tag = TagOfRow(index)] {
    chosenTag_ = tag;
    OnChangeSelect(tag);
  });
}

void TagPanel::ListKinds(std::span<const std::string_view> names, Color (*colorOf)(int)) {
  GrowTo(static_cast<int>(names.size()));
  for (int kind = 0; const std::string_view name : names) {
    BindRow(kind);
    row(kind).text().SetText(std::string(name));
    for (Sprite* sprite : row(kind).sprites()) sprite->SetColor(colorOf(kind).WithAlpha(1));
    ++kind;
  }
  ShowChosen(chosenTag_);
}

}  // namespace Map
