/*
 * Turns a designer's actions into pointer and key events on the running editor, and writes and
 * reads the files it works on. A test first puts the store and tables in the work folder, then
 * opens a screen, acts on it, and compares what it shows or what is on disk. The constructor
 * points the editor at the same folder that Path names, so both sides see the same files.
 */
#include "tests/table_editor/designer.h"

#include "framework/settings.h"
#include "platform/base/files.h"
#include "platform/ui/widget_input.h"
#include "tools/table_model/template_store.h"

namespace tables {

Designer::Designer() : DrawingTest(1280, 720) {
  Settings::Current().accessCode = kCode;
  EditorMain::WORKURL = test::TempPath("work");
}

std::string Designer::File(const std::string& name) { return engine::ReadText(Path(name)); }

void Designer::WriteStore(const std::vector<XMLTempVO>& templates) {
  test::WriteTempFile("work/txtTemp.work", TemplateStore::ToText(templates));
}

std::string Designer::TableText(const Texts& items) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<xml>\n";
  for (const std::string& item : items) text += "<item " + item + "/>\n";
  return text + "</xml>\n";
}

void Designer::WriteTable(const std::string& tempName, const Texts& items) {
  test::WriteTempFile("work/xml/" + tempName + ".xml", TableText(items));
}

void Designer::Click(const SceneObject& control) {
  const engine::Rect area = control.RequireComponent<engine::Widget>().screenRect();
  const engine::Vec2 middle(area.x + area.width / 2, area.y + area.height / 2);
  test::Click(middle);
  test::RunFrames();  // Lists are laid out, and a new scene starts, in the next frame.
}

void Designer::Type(const engine::TextInput& input, const std::string& text) {
  Click(input);
  ASSERT_EQ(engine::WidgetInput::focus(), &input) << input.object().path();
  // Selecting everything lets the typed text replace the old one; typing an empty text would
  // replace nothing, hence Backspace.
  test::PressKey(engine::Key::A, {.control = true});
  text.empty() ? test::PressKey(engine::Key::Backspace) : test::TypeText(text);
}

void Designer::Choose(const engine::PopupList& list, const std::string& item, int nth) {
  Click(list);
  std::vector<Label*> labels = engine::Scene::Require("popup_menu").GetComponentsInTree<Label>();
  std::erase_if(labels, [&](const Label* label) { return label->text() != item; });
  // Greatest y first, which is the order of the list from its top, so `nth` 0 is the upper of two
  // equal items.
  std::ranges::sort(labels, std::greater(),
                    [](const Label* label) { return label->screenRect().y; });
  Click(*labels.at(nth));
}

// Clicks no input first, so the code's input must have the focus already.
void Designer::Unlock(const AccessCodeScreen& screen) {
  test::TypeText(kCode);
  Click(*screen.okBtn);
}

void Designer::ClickAndWait(const SceneObject& button, double seconds) {
  Click(button);
  // A covered screen shows that the write began; a refused one fails here with its notice. On is
  // called again below because the button may have led to another screen.
  EXPECT_EQ(On<EditorScreen>().mask->alpha(), 1) << Notice();
  test::Skip(seconds);
  test::RunFrames(2);
  EXPECT_EQ(On<EditorScreen>().mask->alpha(), 0);
}

TxtMain& Designer::OpenList() {
  engine::Scene::LoadNow("TxtMain");
  test::RunFrames();
  return On<TxtMain>();
}

SetXML& Designer::OpenTable(size_t index) {
  Click(*OpenList().btnObjList.at(index));
  return On<SetXML>();
}

CreatTemp& Designer::StartTemplate() {
  Click(*On<TxtMain>().creatBtn);
  Unlock(On<TxtMain>());
  return On<CreatTemp>();
}

// Empty texts and unset flags are skipped, so the panel's own defaults stay. The name is typed
// without a click and relies on the focus that the new-field button gives.
void Designer::AddField(const TitleVO& field, const std::string& linkedShowName) {
  const CreatTemp& screen = On<CreatTemp>();
  Click(*screen.newBtn);
  test::TypeText(field.titName);
  Type(*screen.newPanelType, std::to_string(field.type));
  if (!field.showTitName.empty()) Type(*screen.newPanelShowName, field.showTitName);
  if (!field.msg.empty()) Type(*screen.newPanelMsg, field.msg);
  if (!field.mrValue.empty()) Type(*screen.newPanelMRValue, field.mrValue);
  if (field.isKey) Click(*screen.newPanelIsKey);
  if (field.isMust) Click(*screen.newPanelIsMust);
  if (field.isMore) Click(*screen.newPanelIsMore);
  if (!linkedShowName.empty()) Choose(*screen.newPanelBiaoName, linkedShowName);
  Click(*screen.newPanelOKBtn);
}

std::string Designer::Notice() {
  const EditorScreen& screen = On<EditorScreen>();
  return screen.notice->alpha() > 0 ? screen.noticeText->text() : "";
}

Texts Designer::Labels(const std::vector<Handle<BtnClass>>& buttons) {
  Texts labels;
  for (const Handle<BtnClass>& button : buttons) labels.push_back(button->label->text());
  return labels;
}

}  // namespace tables
