/*
 * Edits a region's refresh tables in the widgets and stores them only on confirmation. RegionPop
 * gives each child row its kind and region, and each RegionRandom fills its inputs from the stored
 * table. On confirmation RegionPop first has every row parse its inputs, and sends RegionPopEnd
 * only if one of them differs. On that message a row parses its inputs again and writes them under
 * its region and kind.
 */
#include "map_editor/pops/region_pop.h"

#include "map/map_data_manager.h"
#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "map_editor/toast.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text_input.h"

namespace Map {
namespace {

// Limits what the user types. InitData passes the stored number of entries to ShowRows without
// this check.
constexpr int kMaxEntries = 20;

// Wraps one row's widgets for a moment. It holds references, so it must not outlive the row.
struct EntryRow {
  explicit EntryRow(SceneObject& row)
      : name(row.Require("name").RequireComponent<Label>()),
        id(row.Require("idInput").RequireComponent<TextInput>()),
        probability(row.Require("probabilityInput").RequireComponent<TextInput>()) {}

  void Show(const std::string& entry) {
    // Splits at the first underscore: "12_0.5" gives id "12" and probability "0.5", while a lone
    // "_" gives two empty inputs, which is how a blank row is made.
    const size_t joint = entry.find('_');
    if (joint == entry.npos) throw engine::Error("{}的条目“{}”缺少“_”", name.text(), entry);
    id.SetValue(entry.substr(0, joint));
    probability.SetValue(entry.substr(joint + 1));
  }

  std::string Read() const {
    // A further underscore would move the split: id "1_2" with probability "3" would be stored as
    // "1_2_3" and come back as "1" and "2_3".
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
  // A child's position becomes its ChildTag, so reordering the children in the scene would show
  // and store the tables under other kinds.
  for (int kind = 0; SceneObject * row : regionRandomContent->children())
    row->RequireComponent<RegionRandom>().InitData({.ChildTag = kind++, .Region = region});
}

void RegionPop::Confirm() {
  // A fault in any kind has to surface before the first one stores its table. Tables that were
  // only looked at are no change, and are not stored.
  bool changed = false;
  // The |= runs Changed for every row. A short-circuiting || would stop at the first change and
  // leave later rows unchecked.
  for (SceneObject* row : regionRandomContent->children())
    changed |= row->RequireComponent<RegionRandom>().Changed();
  if (changed) MsgManager::Instance().Send(MsgName::RegionPopEnd);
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
  // Has to precede ShowRows, which builds each row's name from this label and the row's number.
  nameLabel->SetText(std::string(MapDataManager::RandomTouchDescribe.at(data.ChildTag)));

  const Table stored = Stored();
  countInput->SetValue(std::to_string(stored.count));
  const int count = static_cast<int>(stored.entries.size());
  ShowValue(*typeCountInput, std::to_string(count));
  ShowRows(count);
  // What was typed in another region, or cancelled, goes; what is stored shows.
  for (int k = 0; SceneObject * object : typeContent->object().children()) {
    // Rows past the stored count are blanked too: with 2 entries and 5 rows made, the last 3 get
    // "_", so raising the count later brings back nothing old.
    EntryRow(*object).Show(k < count ? stored.entries[k] : "_");
    ++k;
  }
}

RegionRandom::Table RegionRandom::Stored() const {
  // Looking leaves the tables as they are: nothing is entered for a region or a kind.
  const RegionData* tables = Regions().Find(std::to_string(regionRandomData.Region));
  const std::string kind = std::to_string(regionRandomData.ChildTag);
  const int* count = tables ? tables->RefreshCount.Find(kind) : nullptr;
  // Count and entries are looked up apart, so a kind that has only one of them still reads
  // correctly, with the default for the other.
  const std::vector<std::string>* entries =
      tables ? tables->RefreshProbability.Find(kind) : nullptr;
  return {.count = count ? *count : 0, .entries = entries ? *entries : std::vector<std::string>()};
}

bool RegionRandom::Changed() const {
  // Entries are compared as text and in order, so swapping two rows or retyping 0.5 as 0.50 counts
  // as a change.
  const Table typed = Read(), stored = Stored();
  return typed.count != stored.count || typed.entries != stored.entries;
}

void RegionRandom::OnTypeCountChange() {
  if (typeCountInput->value().empty()) return ShowInPlaceOfTyped(*typeCountInput, "0");
  // Text that does not parse becomes -1 and is refused like a number out of range: after a valid
  // 3, typing 21 puts the 3 back.
  const int count = engine::ParseInt(typeCountInput->value()).value_or(-1);
  if (count >= 0 && count <= kMaxEntries) {
    ShowRows(count);
  } else {
    ShowInPlaceOfTyped(*typeCountInput, std::to_string(lastTypeCount));
    ShowToast(fmt::format("条目数须在 0 到 {} 之间", kMaxEntries));
  }
}

// Rows that a smaller count hides keep what was typed in them, so that a count retyped through 0
// loses nothing; only rows made now start empty.
void RegionRandom::ShowRows(int count) {
  // Taken before GrowList adds rows, so that an index from here on marks a row made by this call.
  const int made = typeContent->object().childCount();
  GrowList(*typeContent, *typeOne, count);
  for (int k = 0; SceneObject * object : typeContent->object().children()) {
    object->SetActive(k < count);
    EntryRow row(*object);
    if (k >= made) row.Show("_");
    row.name.SetText(nameLabel->text() + std::to_string(++k));
  }
  // Read goes by this number and not by the input's text, which keeps hidden rows out of the
  // stored table.
  lastTypeCount = count;
  typeContent->LayOut();
}

RegionRandom::Table RegionRandom::Read() const {
  Table table{.count = ReadNonNegative(*countInput, nameLabel->text() + "的刷新数量")};
  for (int k = 0; k < lastTypeCount; ++k)
    table.entries.push_back(EntryRow(typeContent->object().child(k)).Read());
  return table;
}

void RegionRandom::OnRegionPopEnd() {
  // Reading comes before the region is looked up with [], which may enter it, so input that throws
  // leaves the tables untouched.
  Table table = Read();
  RegionData& tables = Regions()[std::to_string(regionRandomData.Region)];
  const std::string kind = std::to_string(regionRandomData.ChildTag);
  tables.RefreshCount[kind] = table.count;
  tables.RefreshProbability[kind] = std::move(table.entries);
  MsgManager::Instance().Send(MsgName::RegionPopDetailEnd);
}

}  // namespace Map
