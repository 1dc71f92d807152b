/*
 * Edits the kind, id and free text of the one cell whose key InitData was given. Nothing is
 * buffered: each change goes through cell() into the map's dictionary, and a new kind is also sent
 * as a message. InitData has to run before a row or an input is used, because every edit goes to
 * the cell under posKey.
 */
#include "map_editor/panels/fixed_point_node.h"

#include "map/map_data_manager.h"
#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "map_editor/toast.h"
#include "platform/base/describe.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace Map {

ENGINE_DESCRIBE(FixedPointNode) { ENGINE_FIELDS(gridPosLabel, idInput, extraInput); }

void FixedPointNode::OnEnable() {
  Base::OnEnable();
  idInput->onChange.Connect(*this, [this] { OnIdChange(); });
  extraInput->onChange.Connect(*this, [this] { OnExtarChange(); });
  ListKinds(MapDataManager::FixedTouchDescribe, MapDataManager::GetColorByFixedPoint);
}

void FixedPointNode::OnDisable() {
  // The inputs may already be gone when the panel is disabled.
  for (const Handle<TextInput>& input : {idInput, extraInput})
    if (input) input->onChange.Disconnect(*this);
}

GridData& FixedPointNode::cell() const {
  return MapDataManager::Instance().GridDataDictionary.At(posKey);
}

void FixedPointNode::InitData(CellKey key) {
  // Set first, because cell() looks the record up by this key.
  posKey = key;
  gridPosLabel->SetText(fmt::format("世界位置【{},{}】", key.x, key.y));
  ShowKindAndId();
  engine::Log("--------------------------------------:{}", cell().Extra);
  extraInput->SetValue(cell().Extra);
}

void FixedPointNode::ShowKindAndId() {
  ShowChosen(cell().Touch);
  idInput->SetValue(std::to_string(cell().TouchId));
}

void FixedPointNode::OnChangeSelect(int tag) {
  // Written before the message goes out, so handlers already find the new kind in the record.
  cell().Touch = tag;
  MsgManager::Instance().Send(MsgName::FixedPointSelect, tag);
}

void FixedPointNode::OnIdChange() {
  if (idInput->value().empty()) return ShowInPlaceOfTyped(*idInput, "0");
  // What cannot be taken as typed is refused, with the reason, and the cell keeps its id.
  Attempt("", [this] { cell().TouchId = ReadNonNegative(*idInput, "ID"); });
}

void FixedPointNode::OnExtarChange() { cell().Extra = extraInput->value(); }

void FixedPointNode::OnCleanAll() {
  for (auto& [key, record] : MapDataManager::Instance().GridDataDictionary) {
    // The exchange clears the kind and tells whether there was one, so cells without a kind send
    // nothing, though their id is still reset below.
    if (std::exchange(record.Touch, 0) != 0)
      MsgManager::Instance().Send(MsgName::FixedPointClear, key);
    record.TouchId = 0;
  }
  ShowKindAndId();
}

}  // namespace Map
