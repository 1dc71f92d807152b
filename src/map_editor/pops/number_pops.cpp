/*
 * Turns two typed numbers into either a message or new map settings. The shared OnEnable wires the
 * buttons, and the sure button runs the subclass's Confirm before closing, so an exception thrown
 * there leaves the pop-up open with its text.
 */
#include "map_editor/pops/number_pops.h"

#include "map/map_data_manager.h"
#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "platform/base/describe.h"
#include "platform/ui/text_input.h"

namespace Map {
namespace {

// Tests for empty text first, so that a blank field gets the caller's own prompt.
int ReadRequired(const TextInput& input, std::string_view caption, const std::string& whenMissing) {
  if (input.value().empty()) throw engine::Error(whenMissing);
  return ReadNonNegative(input, caption);
}

}  // namespace

ENGINE_DESCRIBE(TwoNumberPop) {
  ENGINE_FIELDS(mainLevelInput, secondLevelInput, cancelBtn, sureBtn);
}
ENGINE_DESCRIBE(SavePop) {}
ENGINE_DESCRIBE(AddWallPop) {}

void TwoNumberPop::OnEnable() {
  mainLevelInput->SetValue("-1");
  secondLevelInput->SetValue("-1");
  BindClick(*cancelBtn, [this] { CloseSelf(); });
  BindClick(*sureBtn, [this] {
    Confirm();
    CloseSelf();
  });
}

void SavePop::Confirm() {
  const SavePopData data{.MainLevel = ReadRequired(*mainLevelInput, "地图ID", "请输入地图ID"),
                         .SecondLevel = ReadNumber(*secondLevelInput, "子关卡ID")};
  MsgManager::Instance().Send(MsgName::SavePopEnd, data);
}

void AddWallPop::Confirm() {
  // Both numbers are read before either is stored, so a bad column count leaves the old row count
  // in place.
  const int rows = ReadRequired(*mainLevelInput, "行数", "请输入宽高数量");
  const int columns = ReadRequired(*secondLevelInput, "列数", "请输入宽高数量");
  MapDataManager::Instance().RowCount = rows;
  MapDataManager::Instance().ColCount = columns;
}

}  // namespace Map
