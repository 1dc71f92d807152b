// Creating, opening and saving maps. Whatever can fail comes before the current map is touched.
#include "platform/base/files.h"

#include <chrono>
#include <filesystem>

#include "framework/dialogs/desktop_dialogs.h"
#include "framework/dialogs/local_dialog.h"
#include "map/map_files.h"
#include "map_editor/controls.h"
#include "map_editor/map_storage.h"
#include "map_editor/pops/confirm_pop.h"
#include "map_editor/pops/create_pop.h"
#include "map_editor/pops/number_pops.h"
#include "map_editor/toast.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/base/log.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"
#include "platform/ui/texture_widget.h"

namespace Map {
namespace {

// False when either is missing.
bool IsSameFile(const std::string& a, const std::string& b) {
  // This overload reports an error by returning false where the other would throw, so the empty
  // ownFile_ of a new map matches no file.
  std::error_code missing;
  return std::filesystem::equivalent(a, b, missing);
}

// In seconds. The frame clock will not do: it stands still while a map loads.
double Stopwatch() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void MapEditorView::OnCreateClicked() {
  AskBeforeDropping("新建地图", [] { UIManager::Instance().OpenUI<CreatePop>(); });
}

void MapEditorView::OnCreatePopEnd() {
  if (const auto& picture = map().BgFilePath) engine::Log("图片路径: {}", *picture);
  // Loaded before the levels, grid and regions are reset, so a picture that makes this throw
  // leaves them as they were.
  const Backdrop backdrop = Backdrop::Load(map(), map().BgFilePath);
  // Only a new map takes its size from its picture. One that was saved keeps the size it has.
  if (backdrop.picture) {
    map().MapWidth = backdrop.picture->width();
    map().MapHeight = backdrop.picture->height();
    engine::Log("使用图片宽高");
  }
  map().MainLevel = map().SecondLevel = MapDataManager::kUnsavedLevel;
  map().GridDataDictionary.Clear();
  map().RegionDataDictionary.clear();
  // With no file of its own, the new map counts as a stranger to every saved level, and
  // OnSavePopEnd asks before replacing one.
  ownFile_.clear();
  ownFileGuard_ = {};
  if (!backdrop.picture) engine::Log("初始化地图编辑");
  ShowMap(backdrop);
}

void MapEditorView::OnOpenClicked() {
  AskBeforeDropping("打开其他地图", [this] {
    Attempt("无法打开地图：", [this] {
      const std::string path =
          QuillFramework::OpenFileDialog::OpenFile(map().MapDictionary, "json");
      if (!path.empty()) OpenMap(path);
    });
  });
}

void MapEditorView::OpenMap(const std::string& path) {
  // Everything is read into a local first; an exception here leaves the open map as it was.
  StoredMap stored = ReadMap(path);
  engine::Log("关卡名:{}", stored.level);
  engine::Log("MapID: {}", stored.data.MapID);
  engine::Log("------- BgFilePath:{}", stored.picturePath.value_or(""));
  // Started after ReadMap, so the time logged below covers filling and showing the map, not
  // reading its file.
  loadTime = Stopwatch();

  // Moves into the MapData part only. The level and the picture path are separate fields of
  // StoredMap and are set on their own.
  static_cast<MapData&>(map()) = std::move(stored.data);
  map().MainLevel = stored.level;
  // Copied and not moved, because the messages below still take the picture's name from it.
  map().BgFilePath = stored.picturePath;
  ownFile_ = path;
  // Belongs with ownFile_: OnSavePopEnd uses the path to recognise the map's own file and the
  // guard to tell whether that file has changed since.
  ownFileGuard_ = std::move(stored.file);
  ShowMap(stored.backdrop);
  ShowTime("2创建各个子节点");
  if (const auto& picture = stored.backdrop.picture;
      picture && (picture->width() != map().MapWidth || picture->height() != map().MapHeight)) {
    ShowToast(
        fmt::format("底图 {} 是 {} × {} 像素，地图保存时是 {} × {}：地图按保存的尺寸打开，"
                    "底图拉伸到这个尺寸",
                    engine::FileNameOf(*stored.picturePath), picture->width(), picture->height(),
                    map().MapWidth, map().MapHeight));
  }
  if (stored.pictureMissing)
    ShowToast(fmt::format("找不到底图 {}（或 .jpg），地图按保存的尺寸打开",
                          engine::FileNameOf(*stored.picturePath)));
  if (!stored.pictureUnreadable.empty())
    ShowToast("底图无法加载，地图按保存的尺寸打开：" + stored.pictureUnreadable);
}

// Rebuilds the view from map(), which must already hold the new data. The old items and scenery go
// first, since new scenery is placed under the same mapBase. KeepAsSaved comes last, so that it
// sees the map as InitMap leaves it.
void MapEditorView::ShowMap(const Backdrop& backdrop) {
  ClearAllItems();
  initUIStatus();
  ClearChilds(*mapBase);
  bgTexture->SetTexture(backdrop.picture ? backdrop.picture : backdrop.ground);
  if (backdrop.scenery) InstantiateBare(*backdrop.scenery, *mapBase);
  InitMap();
  KeepAsSaved();
}

void MapEditorView::OnSaveClicked() {
  const int level = map().MainLevel;
  // Another map's file is overwritten only when the user types its number.
  if (level == MapDataManager::kUnsavedLevel ||
      !IsSameFile(MapFilePath(map().MapDictionary, level), ownFile_)) {
    UIManager::Instance().OpenUI<SavePop>();
    return;
  }
  engine::Log("保存成功！,存在 {}/{}.json 直接保存", map().MapDictionary, level);
  // Takes the same route as the pop-up, so the check for changes made elsewhere applies to a
  // direct save too.
  OnSavePopEnd({level, map().SecondLevel});
}

// Decides whether a save needs consent. A level without a file is saved at once, and so is the
// map's own file if it is unchanged since it was read or written. An own file changed elsewhere,
// or a file of another map, is overwritten only after a question.
void MapEditorView::OnSavePopEnd(SavePopData data) {
  const std::string target = MapFilePath(map().MapDictionary, data.MainLevel);
  // Runs when the question is answered, by which time the view may be gone. Hence the handle,
  // tested before use, and the copy of the numbers.
  const auto save = [view = Handle(this), data] {
    if (view) view->SaveMap(data);
  };
  if (!engine::FileExists(target)) return SaveMap(data);
  if (IsSameFile(target, ownFile_)) {
    // Another editor, or any other program, may have saved this level since this one read it.
    if (!ownFileGuard_.Changed(target)) return SaveMap(data);
    return AskThen(
        {.text = fmt::format("关卡 {} 的地图已在别处被修改，保存会覆盖那些修改。", data.MainLevel),
         .sureText = "覆盖",
         .onSure = save});
  }
  std::string question = fmt::format("关卡 {} 已有地图，替换它吗？", data.MainLevel);
  if (KeepsAnotherPicture(map(), data.MainLevel)) {
    const std::string kept = BackgroundFilePath(map().MapDictionary, data.MainLevel);
    // A level's picture is never replaced, so the map will be shown over that one.
    std::string stretched;
    // The size note is an extra: a kept picture of 1024 × 1024 under a map of 2048 × 1024 adds it,
    // an equal size adds nothing, and an unreadable picture leaves it out without stopping the
    // question.
    try {
      const Image picture = ReadPicture(kept);
      if (picture.width() != map().MapWidth || picture.height() != map().MapHeight) {
        stretched = fmt::format("（{} × {}，会拉伸到 {} × {}）", picture.width(), picture.height(),
                                map().MapWidth, map().MapHeight);
      }
    } catch (const std::exception&) {
      // The open that shows it will say what is wrong with it.
    }
    question += fmt::format("\n底图仍用它原有的 {}{}，不复制所选的图片。", engine::FileNameOf(kept),
                            stretched);
  }
  AskThen({.text = std::move(question), .sureText = "替换", .onSure = save});
}

void MapEditorView::SaveMap(SavePopData data) {
  Attempt("保存失败：", [&] {
    // Comes before the assignments, so that if it throws, the map keeps its old level numbers and
    // ownFile_, and Attempt shows the reason.
    const SavedMap saved = WriteMap(map(), data.MainLevel, ownFileGuard_);
    ownFile_ = saved.path;
    map().MainLevel = data.MainLevel;
    map().SecondLevel = data.SecondLevel;
    map().UseTexture = map().BgFilePath ? 1 : 0;
    KeepAsSaved();
    // A picture that was not copied does not undo the save; the new level and path stay, and the
    // user is told of both results.
    if (saved.pictureNotCopied.empty()) {
      ShowToast("保存成功！");
    } else {
      engine::LogWarning("底图没有复制：{}", saved.pictureNotCopied);
      ShowToast("保存成功！但底图没有复制：" + saved.pictureNotCopied);
    }
  });
}

void MapEditorView::OnOpenFileClicked() {
  Attempt("无法打开文件夹：", [this] {
    // Before the first save the folder may not exist yet, and there would be nothing to show.
    engine::CreateFolder(map().MapDictionary);
    DesktopDialogs::current().ShowFolder(
        map().MapDictionary, [view = Handle<MapEditorView>(this)](const std::string& reason) {
          if (view) ShowToast("无法打开文件夹：" + reason);
        });
  });
}

// Restarts the clock after logging, so that successive calls time successive steps.
void MapEditorView::ShowTime(std::string_view s) {
  const double now = Stopwatch();
  engine::Log("-----{} 耗时:{:.3f}", s, now - loadTime);
  loadTime = now;
}

}  // namespace Map
