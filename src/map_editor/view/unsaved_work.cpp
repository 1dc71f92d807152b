// Telling the user before a step drops work that has not been saved. The map counts as changed
// when a save would write something else than the map had when it was opened, made or saved.
#include "map_editor/pops/confirm_pop.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/base/application.h"

namespace Map {
namespace {

bool SameWork(const MapData& a, const MapData& b) {
  return static_cast<const MapHeader&>(a) == b &&
         std::equal(a.GridDataDictionary.begin(), a.GridDataDictionary.end(),
                    b.GridDataDictionary.begin(), b.GridDataDictionary.end()) &&
         a.RegionDataDictionary == b.RegionDataDictionary;
}

}  // namespace

// A copy first: the cells cannot be assigned one by one.
void MapEditorView::KeepAsSaved() { savedWork_ = MapData(map()); }

bool MapEditorView::HasUnsavedWork() const { return hasMap() && !SameWork(map(), savedWork_); }

void MapEditorView::AskBeforeDropping(std::string_view step, std::function<void()> then) {
  if (!HasUnsavedWork()) return then();
  AskThen({.text = fmt::format("有未保存的修改，{}会丢弃它们。", step),
           .sureText = "丢弃修改",
           .onSure = [view = Handle<MapEditorView>(this), then = std::move(then)] {
             if (view) then();
           }});
}

void MapEditorView::OnWindowClose(bool& keepOpen) {
  if (!HasUnsavedWork()) return;
  keepOpen = true;
  AskBeforeDropping("关闭窗口", engine::Application::Quit);
}

}  // namespace Map
