#include "tools/table_editor/txt_main.h"

#include "platform/base/describe.h"
#include "platform/base/files.h"
#include "platform/scene/scene.h"
#include "tools/table_editor/creat_temp.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/set_xml.h"
#include "tools/table_model/template_store.h"

namespace tables {
namespace {

constexpr size_t kButtonsPerRow = 9;
constexpr engine::Vec2 kFirstButton{-560, 260};
constexpr engine::Vec2 kButtonStep{140, -40};
constexpr float kButtonScale = 0.65F;

}  // namespace

ENGINE_DESCRIBE(TxtMain) { ENGINE_FIELDS(backBtn, creatBtn, emptyHint, folderTxt, btnObj); }

std::string TxtMain::xmlTempListToJosn() { return TemplateStore::ToText(TEMPJSONLIST); }

void TxtMain::creatTxt() {
  store_.Write(EditorMain::workFolder().storePath(), xmlTempListToJosn());
}

void TxtMain::Commit(std::vector<XMLTempVO> templates) {
  QuillFramework::ReplaceAndSave(TEMPJSONLIST, std::move(templates), creatTxt);
}

void TxtMain::CheckStoreWritable() { store_.CheckWritable(EditorMain::workFolder().storePath()); }

void TxtMain::OnStart() {
  AccessCodeScreen::OnStart();
  Bind(*backBtn, &TxtMain::backBtnHandler);
  Bind(*creatBtn, &TxtMain::creatBtnHandler);
  folderTxt->SetText(EditorMain::workFolder().root);

  TEMPJSONLIST.clear();
  store_ = {};
  const bool read = Attempt([this] { readFile(); });
  emptyHint->SetActive(read && TEMPJSONLIST.empty());
}

void TxtMain::readFile() {
  const WorkFolder folder = EditorMain::workFolder();
  if (!engine::FolderExists(folder.root)) return engine::Log("没有该目录");
  if (!engine::FileExists(folder.storePath())) return engine::Log("没有创建模板文件");

  Attempt([&] {  // A folder that is read-only can still be looked at.
    engine::CreateFolder(folder.tableFolder());
    engine::CreateFolder(folder.sourceFolder());
  });
  store_.Read(folder.storePath(), [&](std::string_view text) {
    TemplateStore::Parse(text, folder.storePath(), [this](XMLTempVO record) {
      TEMPJSONLIST.push_back(std::move(record));
      creatBtnObj(TEMPJSONLIST.back().showName, TEMPJSONLIST.size() - 1);
    });
  });
}

void TxtMain::creatBtnObj(const std::string& name, size_t i) {
  BtnClass& btn = AddRow(btnObjList, *btnObj, object());
  const engine::Vec2 cell(i % kButtonsPerRow, i / kButtonsPerRow);
  btn.transform().SetLocalPosition({kFirstButton + cell * kButtonStep, 0});
  btn.transform().SetLocalScale(engine::Vec3(kButtonScale));
  btn.label->SetText(name);
  Bind(btn.object(), [this, i] { btnObjHandler(i); });
}

void TxtMain::btnObjHandler(size_t index) {
  SetXML::TEMPNAME = TEMPJSONLIST.at(index).tempName;
  engine::Scene::Load("SetXML");
}

void TxtMain::creatBtnHandler() {
  CheckStoreWritable();
  AskForCode("新建模板需要口令。");
}

void TxtMain::OnUnlocked() {
  CreatTemp::TEMPNAME.clear();
  engine::Scene::Load("CreatTemp");
}

void TxtMain::backBtnHandler() { engine::Scene::Load("EditorMain"); }

}  // namespace tables
