#include "bench/support/bench.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/gfx/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/input.h"
#include "platform/system/window.h"
#include "platform/ui/pointer_listener.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/set_xml.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/xml_table_file.h"

namespace {

using namespace tables;

// Every third row is food, the others arms.
void WriteTable(int rowCount) {
  std::vector<Row> rows;
  rows.reserve(rowCount);
  for (int i = 0; i < rowCount; ++i)
    rows.push_back({{"id", std::to_string(i * 7919 % rowCount)},
                    {"name", fmt::format("道具 {}", i)},
                    {"kind", i % 3 == 0 ? "2" : "1"},
                    {"text", "a <short> description & more"}});
  const WorkFolder folder = EditorMain::workFolder();
  engine::CreateFolder(folder.tableFolder());
  engine::WriteText(folder.TablePath("Item"), XMLTableFile::ToText(rows));
}

void Release(SceneObject& button) { engine::PointerListener::Of(button).onPress(button, false); }

// With the pointer, as a user does: a frame for the press and one for the release.
void Click(const SceneObject& control) {
  using Kind = engine::InputEvent::Kind;
  const engine::Rect area = control.RequireComponent<engine::Widget>().screenRect();
  const engine::Vec2 middle(area.x + area.width / 2, area.y + area.height / 2);
  for (const Kind kind : {Kind::PointerMove, Kind::PointerDown, Kind::PointerUp}) {
    engine::Input::Inject({.kind = kind, .position = middle});
    if (kind != Kind::PointerMove) engine::Loop::RunFrame();
  }
}

const SetXML& OpenScreen() {
  engine::Scene::LoadNow("SetXML");
  engine::Loop::RunFrame();
  return *engine::Scene::FindComponent<SetXML>();
}

// Taking the last screen down is not part of the work.
void LeaveScreen() { engine::Scene::LoadNow("EditorMain"); }

// On the real screen: reading, listing, sorting, writing, and the reload that follows a save.
void OpenAndSave() {
  const SetXML& screen = OpenScreen();
  Release(screen.itemObjList.at(0)->object());
  Release(*screen.saveBtn);
  if (screen.mask->alpha() == 0) throw engine::Error("the table was not saved");
  while (screen.mask->alpha() > 0) engine::Loop::RunFrame();
}

double CostOf(int rowCount) {
  const auto prepare = [&] {
    LeaveScreen();
    WriteTable(rowCount);
  };
  return bench::Time(prepare, [] { OpenAndSave(); });
}

// What the user waits for after a click in a table of `rowCount` rows: the handler, and the frame
// that shows what it did.
template <class Click>
double ClickCost(int rowCount, Click click) {
  LeaveScreen();
  WriteTable(rowCount);
  const SetXML& screen = OpenScreen();
  bool odd = false;
  const double cost = bench::Time([] { engine::Device::Finish(); },
                                  [&] {
                                    odd = !odd;
                                    click(screen, odd);
                                  });
  LeaveScreen();
  return cost;
}

// Between two rows, so that each click moves the choice.
double ChoosingCost(int rowCount) {
  return ClickCost(rowCount, [](const SetXML& screen, bool odd) {
    Click(screen.itemObjList.at(odd ? 1 : 0)->object());
    if (screen.chooseId != (odd ? 1 : 0)) throw engine::Error("no row was chosen");
  });
}

// Between a category and all rows.
double FilteringCost(int rowCount) {
  return ClickCost(rowCount, [](const SetXML& screen, bool odd) {
    screen.typeListObj->SetValue(odd ? "arms" : "all");
    engine::Loop::RunFrame();
  });
}

}  // namespace

BENCH(OpenAndSaveTable) {
  engine::Window::SetSize(1280, 720);
  engine::Window::Open({.headless = true});
  engine::Clock::StepBy(1);
  EditorMain::WORKURL = bench::TempPath("work");
  TxtMain::TEMPJSONLIST = {{.tempName = "Item",
                            .isCreatType = 1,
                            .typeName = "kind",
                            .typeDic = {{"1", "arms"}, {"2", "food"}},
                            .titleList = {{.titName = "id", .isKey = 1},
                                          {.titName = "name", .type = 1, .isMust = 1},
                                          {.titName = "kind"},
                                          {.titName = "text", .type = 1}}}};
  SetXML::TEMPNAME = "Item";
  bench::AtMost("opening and saving 10,000 rows / 1,000 rows", CostOf(10'000) / CostOf(1'000), 15);
  bench::AtMost("opening and saving 20,000 rows / 2,000 rows", CostOf(20'000) / CostOf(2'000), 12);
  bench::AtMost("choosing a row among 20,000 rows / among 200",
                ChoosingCost(20'000) / ChoosingCost(200), 1.5);
  bench::AtMost("changing the category filter among 20,000 rows / among 200",
                FilteringCost(20'000) / FilteringCost(200), 3);
}
