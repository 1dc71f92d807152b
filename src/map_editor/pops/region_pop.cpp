#include "map_editor/pops/region_pop.h"

#include "map/map_data_manager.h"
#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text_input.h"

namespace Map {
namespace {

constexpr int kMaxEntries = 20;

struct EntryRow {
  explicit EntryRow(SceneObject& row)
      : name(row.Require("name").RequireComponent<Label>()),
        id(row.Require("idInput").RequireComponent<TextInput>()),
        probability(row.Require("probabilityInput").RequireComponent<TextInput>()) {}

  void Show(const std::string& entry) {
    const size_t joint = entry.find('_');
    if (joint == entry.npos) throw engine::Error("{}的条目“{}”缺少“_”", name.text(), entry);
    id.SetValue(entry.substr(0, joint));
    probability.SetValue(entry.substr(joint + 1));
  }

  std::string Read() const {
    if ((id.value() + probability.value()).find('_') != std::string::npos)
      throw engine::Error("{}的ID和概率不能包含“_”", name.text());
    return id.value() + "_" + probability.value();
  }

  Label& name;
  TextInput& id;
  TextInput& probability;
};

RegionTables& Regions() { return MapDataManager::Instance().RegionDataDictionary; }

}  // namespace

ENGINE_DESCRIBE(RegionPop) {
  ENGINE_FIELDS(titleLabel, regionRandomContent, sureButton, cancelButton);
}

void RegionPop::OnEnable() {
  BindClick(*sureButton, [this] { Confirm(); });
  BindClick(*cancelButton, [this] { CloseSelf(); });
}

void RegionPop::InitData(const std::any& uiData) {
  region = std::any_cast<int>(uiData);
  titleLabel->SetText(fmt::format("区域{}", region));
  for (int kind = 0; SceneObject * row : regionRandomContent->children())
    row->RequireComponent<RegionRandom>().InitData({.ChildTag = kind++, .Region = region});
}

void RegionPop::Confirm() {
  // A fault in any kind has to surface before the first one stores its table.
  for (SceneObject* row : regionRandomContent->children())
    row->RequireComponent<RegionRandom>().Read();
  MsgManager::Instance().Send(MsgName::RegionPopEnd);
  CloseSelf();
}

ENGINE_DESCRIBE(RegionRandom) {
  ENGINE_FIELDS(nameLabel, countInput, typeCountInput, typeContent, typeOne);
}

void RegionRandom::OnEnable() {
  MsgManager::Instance().Register(MsgName::RegionPopEnd, *this, &RegionRandom::OnRegionPopEnd);
  typeCountInput->onChange.Connect(*this, [this] { OnTypeCountChange(); });
}

void RegionRandom::OnDisable() {
  MsgManager::Instance().UnRegister(MsgName::RegionPopEnd, *this, &RegionRandom::OnRegionPopEnd);
  if (typeCountInput) typeCountInput->onChange.Disconnect(*this);
}

void RegionRandom::InitData(RegionRandomData data) {
  regionRandomData = data;
  nameLabel->SetText(std::string(MapDataManager::RandomTouchDescribe.at(data.ChildTag)));

  const std::string region = std::to_string(data.Region), kind = std::to_string(data.ChildTag);
  RegionData fresh;
  RegionData& tables = Regions().Find(region) ? Regions()[region] : fresh;
  const std::vector<std::string>& entries = tables.RefreshProbability[kind];
  const int* count = tables.RefreshCount.Find(kind);
  countInput->SetValue(std::to_string(count ? *count : 0));
  ShowValue(*typeCountInput, std::to_string(entries.size()));
  ShowRows(static_cast<int>(entries.size()));
  for (int k = 0; const std::string& entry : entries)
    EntryRow(typeContent->object().child(k++)).Show(entry);
}

void RegionRandom::OnTypeCountChange() {
  if (typeCountInput->value().empty()) return typeCountInput->SetValue("0");
  const int count = engine::ParseInt(typeCountInput->value()).value_or(-1);
  if (count >= 0 && count <= kMaxEntries) {
    ShowRows(count);
  } else {
    ShowValue(*typeCountInput, std::to_string(lastTypeCount));
  }
}

void RegionRandom::ShowRows(int count) {
  GrowList(*typeContent, *typeOne, count);
  for (int k = 0; SceneObject * object : typeContent->object().children()) {
    object->SetActive(k < count);
    EntryRow row(*object);
    if (k >= lastTypeCount) row.Show("_");
    row.name.SetText(nameLabel->text() + std::to_string(++k));
  }
  lastTypeCount = count;
  typeContent->LayOut();
}

RegionRandom::Table RegionRandom::Read() const {
  Table table{.count = ReadNumber(*countInput, nameLabel->text() + "的刷新数量")};
  for (int k = 0; k < lastTypeCount; ++k)
    table.entries.push_back(EntryRow(typeContent->object().child(k)).Read());
  return table;
}

void RegionRandom::OnRegionPopEnd() {
  Table table = Read();
  RegionData& tables = Regions()[std::to_string(regionRandomData.Region)];
  const std::string kind = std::to_string(regionRandomData.ChildTag);
  tables.RefreshCount[kind] = table.count;
  tables.RefreshProbability[kind] = std::move(table.entries);
  MsgManager::Instance().Send(MsgName::RegionPopDetailEnd);
}

}  // namespace Map
