/*
 * Asks for the header of a new map, built either over a picture or from a map template, and puts
 * it into the shared MapDataManager. A chosen picture takes precedence, and the template's id and
 * size are then neither required nor read. While a template is previewed the open map is hidden,
 * and Close brings it back whether the user confirmed or cancelled. Nothing of the open map's data
 * changes until Confirm has passed its checks.
 */
#include "map_editor/pops/create_pop.h"

#include "framework/dialogs/local_dialog.h"
#include "map/map_data_manager.h"
#include "map_editor/backdrop.h"
#include "map_editor/controls.h"
#include "map_editor/msg_manager.h"
#include "map_editor/toast.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/ui/text_input.h"

namespace Map {

ENGINE_DESCRIBE(CreatePop) {
  ENGINE_FIELDS(MapBase, widthInput, bgSelectBtn, cancelBtn, sureBtn, pathLabel, mapIDInput,
                selectMapBtn, mapContent, mapWidthInput, mapHeightInput, minWidth, maxWidth);
}

void CreatePop::OnEnable() {
  // The last picture stays chosen and would silently win over a template, so it is shown.
  pathLabel->SetText(bgFilePath.value_or(""));
  widthInput->SetValue("60");
  BindClick(*bgSelectBtn, [this] { ChoosePicture(); });
  BindClick(*selectMapBtn, [this] { Preview(); });
  BindClick(*cancelBtn, [this] { Close(); });
  BindClick(*sureBtn, [this] { Confirm(); });
}

void CreatePop::ChoosePicture() {
  Attempt("无法选择图片：", [this] {
    const std::string path =
        QuillFramework::OpenFileDialog::OpenFile(engine::Application::persistentFolder, "png_jpg");
    // An empty path takes back an earlier choice, so the template fields count again.
    bgFilePath = path.empty() ? std::nullopt : std::optional(path);
    pathLabel->SetText(path);
  });
}

void CreatePop::Preview() {
  // Loaded before the screen is touched, so a template that throws leaves the present view as it
  // was.
  const auto scenery = LoadMapTemplate(ReadNumber(*mapIDInput, "地图ID"));
  ShowCurrentMap(false);
  curMap = InstantiateBare(*scenery, *mapContent);
  RemoveNamed(*curMap, "obj_fx");
}

void CreatePop::ShowCurrentMap(bool shown) {
  // The preview goes in both cases: it is either replaced by a new one or no longer wanted.
  if (curMap) curMap->DestroyNow();
  mapContent->Require("posScaleContent").SetActive(shown);
  MapBase->SetActive(shown);
}

void CreatePop::Close() {
  ShowCurrentMap(true);
  CloseSelf();
}

// The order matters: complaints first, then a trial load of the backdrop that may throw, and only
// then the writes. CreatePopEnd is sent last, so that its handlers find the new header and picture
// path in place.
void CreatePop::Confirm() {
  if (const std::string complaint = Complaint(); !complaint.empty()) return ShowToast(complaint);
  const MapHeader header = ReadHeader();
  // The view would find the same faults, but only after the open map had lost its sizes.
  Backdrop::Load(header, bgFilePath);

  MapDataManager& map = MapDataManager::Instance();
  // Assigns the header part alone and leaves the manager's other members as they are.
  static_cast<MapHeader&>(map) = header;
  map.BgFilePath = bgFilePath;
  MsgManager::Instance().Send(MsgName::CreatePopEnd);
  Close();
}

// Returns the first fault as text for the user, or an empty string when there is none. An empty
// width is taken as 0 and left to the range check.
std::string CreatePop::Complaint() const {
  const int width = widthInput->value().empty() ? 0 : ReadNumber(*widthInput, "方块宽度");
  if (!bgFilePath) {
    engine::Log("(bgFilePath == String.Empty");
    if (mapIDInput->value().empty()) return "地图ID不能为空";
    if (mapWidthInput->value().empty() || mapHeightInput->value().empty())
      return "地图宽高不得为空";
  }
  if (width < minWidth || width > maxWidth)
    return fmt::format("方块的宽度不得小于{}且不得大于{}", minWidth, maxWidth);
  return "";
}

// A map over a picture keeps the id of the map before it, and gets its size from the picture.
MapHeader CreatePop::ReadHeader() const {
  // Starts from the open map's header, so fields not set below carry over.
  MapHeader header = MapDataManager::Instance();
  header.GridWidth = ReadNumber(*widthInput, "方块宽度");
  // A cell is half as high as it is wide: 60 gives 30.
  header.GridHeight = header.GridWidth / 2;
  if (!bgFilePath) {
    header.MapID = ReadNumber(*mapIDInput, "地图ID");
    header.MapWidth = ReadNumber(*mapWidthInput, "地图宽度");
    header.MapHeight = ReadNumber(*mapHeightInput, "地图高度");
  }
  return header;
}

}  // namespace Map
