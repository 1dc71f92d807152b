/*
 * Works the editor scene through simulated clicks and keys and reads the results back from
 * widgets, map data and files. A scene path is resolved to its object, and a click goes to the
 * centre of that object's rectangle on the screen. File dialogs take their answers from `dialogs`,
 * so a path must be queued before the click that asks for it. The helpers build on each other:
 * Fill clicks first, and the pop-up helpers combine clicks and fills.
 */
#include "tests/map_editor/editor_fixture.h"

#include "map/map_files.h"
#include "map_editor/panels/tag_panel.h"
#include "map_editor/toast.h"
#include "platform/base/files.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"

namespace Map {

EditorTest::EditorTest() : DrawingTest(1280, 720) {
  // Frames run between the load and the lookup so that the scene's panels have come up when the
  // view is fetched.
  engine::Scene::LoadNow("MapEditor");
  test::RunFrames();
  view = UIManager::Instance().GetPanel<MapEditorView>();
}

SceneObject& EditorTest::Find(const std::string& path) { return engine::Scene::Require(path); }

bool EditorTest::IsShown(const std::string& path) { return engine::Scene::Find(path) != nullptr; }

void EditorTest::Click(const std::string& path) { Click(Find(path)); }

void EditorTest::Click(const SceneObject& object) {
  test::Click(object.RequireComponent<Widget>().screenRect().center());
}

void EditorTest::Fill(const std::string& path, const std::string& text) { Fill(Find(path), text); }

void EditorTest::Fill(const SceneObject& input, const std::string& text) {
  Click(input);
  // Selecting all makes the new text replace the old. Typing nothing would leave the old text in
  // place, so an empty text is entered as Backspace.
  test::PressKey(engine::Key::A, {.control = true});
  text.empty() ? test::PressKey(engine::Key::Backspace) : test::TypeText(text);
}

std::string EditorTest::ValueOf(const std::string& path) {
  return Find(path).RequireComponent<TextInput>().value();
}

std::string EditorTest::ToastText() {
  return IsShown("Toast") ? UIManager::Instance().GetPanel<Toast>()->mTextToast->text() : "";
}

std::string EditorTest::QuestionText() {
  return IsShown("ConfirmPop") ? Find("ConfirmPop/body/question").RequireComponent<Label>().text()
                               : "";
}

void EditorTest::Answer(bool sure) {
  // The user reads the question first: a click at once, where the last one was, would be the
  // second click of a double click, which a question does not take.
  test::Skip(0.5);
  Click(sure ? "ConfirmPop/body/sureBtn" : "ConfirmPop/body/cancelBtn");
}

std::vector<std::string> EditorTest::RowTexts() {
  std::vector<std::string> texts;
  for (SceneObject* row : Rows().children()) texts.push_back(TagRow(*row).text().text());
  return texts;
}

std::vector<int> EditorTest::MarkedRows() {
  std::vector<int> marked;
  for (int i = 0; i < Rows().childCount(); ++i)
    if (TagRow(Rows().child(i)).toggle().value()) marked.push_back(i);
  return marked;
}

Vec2 EditorTest::ScreenPoint(CellKey cell) const {
  // With cells of 60 x 30, cell (3, 0) has its centre at map pixel (90, 45), which the texture
  // turns into a screen position.
  return view->bgTexture->LocalToScreen(GridGeometry(map()).getCenterPointByWordPoint(cell));
}

std::string EditorTest::WritePicture(const std::string& name, int width, int height) {
  // The empty file is written for its path; the PNG bytes then replace its content.
  const std::string path = test::WriteTempFile(name, "");
  engine::WriteBytes(path, Image(width, height, {0, 0, 255, 255}).EncodePng());
  return path;
}

std::string EditorTest::MapText(const std::vector<std::string>& cells, const MapHeader& header) {
  return MapSaveData{header, cells}.ToFileText();
}

void EditorTest::CreateOver(const std::string& picture) {
  Click("createButton");
  dialogs.Answer(picture);
  Click("bgSelectBtn");
  Click("sureBtn");
}

std::string EditorTest::WithRegions(std::string mapText, const std::string& regions) {
  // The region tables end the file, so the last "{}" is theirs. Without one, rfind finds nothing
  // and replace throws.
  return mapText.replace(mapText.rfind("{}"), 2, regions);
}

void EditorTest::Open(const std::string& text, const std::string& name) {
  dialogs.Answer(test::WriteTempFile(name, text));
  Click("openButton");
}

// Fits only a save that asks for a level, as it does for a map not yet saved in the map folder.
void EditorTest::SaveAs(const std::string& level) {
  Click("leftContent/saveButton");
  Fill("mainLevelInput", level);
  Click("sureBtn");
}

Image EditorTest::Capture() {
  Click("capButton");
  test::RunFor(0.1);
  return Image::Decode(engine::ReadBytes(SnapshotFilePath(map().MainLevel)), "snapshot");
}

}  // namespace Map
