/*
 * Collects the cells of a way line as rows and turns the buttons into messages for whatever draws
 * and stores lines. AddPoint messages append rows while the panel is enabled. The rows themselves
 * are the only record of the points here, so generating reads them back from the inputs, including
 * what the user has edited.
 */
#include "map_editor/panels/generate_line_node.h"

#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "map_editor/pops/confirm_pop.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/ui/layouts.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace Map {
namespace {

TextInput& KeyInput(const SceneObject& row) { return row.child(0).RequireComponent<TextInput>(); }

}  // namespace

ENGINE_DESCRIBE(GenerateLineNode) {
  ENGINE_FIELDS(idInput, generateButton, saveButton, loadButton, cleanButton, uiScrollView,
                itemPrefab, uiGrid, loadInput);
}

void GenerateLineNode::OnEnable() {
  BindClick(*saveButton, [this] { OnSave(); });
  BindClick(*generateButton, [this] { OnGenerate(); });
  BindClick(*loadButton, [this] { OnLoad(); });
  BindClearAll(*cleanButton, "全部路线点和路线", [this] { OnClean(); });
  MsgManager::Instance().Register(MsgName::AddPoint, *this, &GenerateLineNode::OnAddPoint);
}

void GenerateLineNode::OnDisable() {
  MsgManager::Instance().UnRegister(MsgName::AddPoint, *this, &GenerateLineNode::OnAddPoint);
  // Leaving the tool drops the rows and sends CleanLine too. The grid may already be destroyed at
  // this point, and then there is nothing to clear.
  if (uiGrid) OnClean();
}

void GenerateLineNode::OnAddPoint(CellKey key) {
  SceneObject& row = itemPrefab->Instantiate(&uiGrid->object());
  KeyInput(row).SetValue(key.ToString());
  row.SetActive(true);
  // The reference to the row stays good because the row's own button holds the click and goes with
  // it. It is destroyed at once so that the layout that follows no longer counts it.
  BindClick(row.child(1), [this, &row] {
    row.DestroyNow();
    LayOutRows();
  });
  LayOutRows();
}

void GenerateLineNode::LayOutRows() {
  uiGrid->LayOut();
  uiScrollView->ScrollToStart();
}

void GenerateLineNode::OnGenerate() {
  std::vector<std::string> keys;
  // Child order is the order of the line, and an empty input is sent as an empty key.
  for (const SceneObject* row : uiGrid->object().children()) keys.push_back(KeyInput(*row).value());
  MsgManager::Instance().Send(MsgName::GenerateLine, keys);
}

void GenerateLineNode::OnLoad() {
  if (!engine::ParseInt(loadInput->value())) engine::Log("{} is Not Int", loadInput->value());
  MsgManager::Instance().Send(MsgName::LoadLine, ReadNumber(*loadInput, "路线ID"));
}

void GenerateLineNode::OnSave() {
  MsgManager::Instance().Send(MsgName::SaveLine, idInput->value());
}

void GenerateLineNode::OnClean() {
  ClearChilds(uiGrid->object());
  MsgManager::Instance().Send(MsgName::CleanLine);
}

}  // namespace Map
