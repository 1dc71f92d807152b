/*
 * Chooses the work folder and opens the template list. The folder lives in the static WORKURL,
 * which is filled from the preferences or a platform default and replaced when the user picks
 * another. Other screens get it through workFolder.
 */
#include "tools/table_editor/editor_main.h"

#include "framework/dialogs/desktop_dialogs.h"
#include "framework/dialogs/local_dialog.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/scene/scene.h"
#include "platform/system/preferences.h"

namespace tables {
namespace {

using engine::Application;
using engine::PlatformKind;

constexpr const char* kWorkFolderPreference = "work_url";
constexpr size_t kPathCapacity = 2000;

std::string RememberedFolder() {
  // A stored empty string is treated like a missing one, so both lead to the default below.
  std::string folder = engine::Preferences::Get(kWorkFolderPreference).value_or("");
  if (!folder.empty()) {
    engine::Log("workUrl:{}", folder);
    return folder;
  }
  const bool onWindows = Application::platform == PlatformKind::Windows ||
                         Application::platform == PlatformKind::WindowsEditor;
  return onWindows ? "C:\\work" : Application::persistentFolder + "/work";
}

}  // namespace

ENGINE_DESCRIBE(EditorMain) { ENGINE_FIELDS(urlTxt, chooseBtn, mapEditorBtn, txtEditorBtn); }

WorkFolder EditorMain::workFolder() {
  // Fills WORKURL on first use, for when OnStart of this screen has not run.
  if (WORKURL.empty()) WORKURL = RememberedFolder();
  return {WORKURL};
}

void EditorMain::OnStart() {
  EditorScreen::OnStart();
  DesktopDialogs::InstallForTools();
  Bind(*chooseBtn, &EditorMain::chooseBtnHandler);
  Bind(*mapEditorBtn, &EditorMain::mapEditorBtnHandler);
  Bind(*txtEditorBtn, &EditorMain::txtEditorBtnHandler);
  WORKURL = RememberedFolder();
  urlTxt->SetText(WORKURL);
}

void EditorMain::OpenDirectory() {
  OpenDialogDir request;
  request.pszDisplayName.assign(kPathCapacity, u'\0');
  request.lpszTitle = u"选择工作文件夹";
  // Sized beforehand, because the call writes into the buffer. The zeros make a buffer that was
  // not written to read as empty text.
  std::u16string path(kPathCapacity, u'\0');
  LocalDialog::SHGetPathFromIDList(LocalDialog::SHBrowseForFolder(request), path);

  const std::string folder = BufferText(path);
  engine::Log(folder);
  // No path came back, as after a cancelled dialog, so the current folder and the stored
  // preference stay.
  if (folder.empty()) return;
  WORKURL = folder;
  urlTxt->SetText(folder);
  engine::Preferences::Set(kWorkFolderPreference, folder);
}

void EditorMain::txtEditorBtnHandler() { engine::Scene::Load("TxtMain"); }

}  // namespace tables
