#include "bench/support/bench.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/window.h"
#include "platform/ui/pointer_listener.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/set_xml.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/xml_table_file.h"

namespace {

using namespace tables;

void WriteTable(int rowCount) {
  std::vector<Row> rows;
  rows.reserve(rowCount);
  for (int i = 0; i < rowCount; ++i)
    rows.push_back({{"id", std::to_string(i * 7919 % rowCount)},
                    {"name", fmt::format("道具 {}", i)},
                    {"text", "a <short> description & more"}});
  const WorkFolder folder = EditorMain::workFolder();
  engine::CreateFolder(folder.tableFolder());
  engine::WriteText(folder.TablePath("Item"), XMLTableFile::ToText(rows));
}

void Release(SceneObject& button) { engine::PointerListener::Of(button).onPress(button, false); }

// On the real screen: reading, listing, sorting, writing, and the reload that follows a save.
void OpenAndSave() {
  engine::Scene::LoadNow("SetXML");
  engine::Loop::RunFrame();
  const SetXML& screen = *engine::Scene::FindComponent<SetXML>();
  Release(screen.itemObjList.at(0)->object());
  Release(*screen.saveBtn);
  if (screen.mask->alpha() == 0) throw engine::Error("the table was not saved");
  while (screen.mask->alpha() > 0) engine::Loop::RunFrame();
}

double CostOf(int rowCount) {
  const auto prepare = [&] {
    engine::Scene::LoadNow("EditorMain");  // Taking the last screen down is not part of the work.
    WriteTable(rowCount);
  };
  return bench::Time(prepare, [] { OpenAndSave(); });
}

}  // namespace

BENCH(OpenAndSaveTable) {
  engine::Window::SetSize(1280, 720);
  engine::Window::Open({.headless = true});
  engine::Clock::StepBy(1);
  EditorMain::WORKURL = bench::TempPath("work");
  TxtMain::TEMPJSONLIST = {
      {.tempName = "Item",
       .titleList = {
           {.titName = "id", .isKey = 1}, {.titName = "name", .isMust = 1}, {.titName = "text"}}}};
  SetXML::TEMPNAME = "Item";
  bench::AtMost("opening and saving 10,000 rows / 1,000 rows", CostOf(10'000) / CostOf(1'000), 15);
}
