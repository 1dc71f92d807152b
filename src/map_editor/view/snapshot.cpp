// The grid snapshot: a picture as large as the map, in which the blocked cells are solid.
#include "map/map_files.h"
#include "map_editor/toast.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/pipeline/camera.h"
#include "platform/system/window.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/widget_root.h"

namespace Map {
namespace {

// The sizes of blocked terrain items on cells of 60 x 30. Solid ones overlap, to leave no seams.
constexpr Vec2 kUsualCell{60, 30}, kSolidItem{61, 31}, kItemAfterwards{53, 26};
// Where the map area begins, from the bottom left of the screen.
constexpr Vec2 kMapAreaOrigin{200, 30};

bool IsBlocking(int land) { return land == kMountain || land == kRiver || land == kBarrier; }

// While it lives, the camera sees exactly that rectangle of the world, over a clear background,
// and draws into `target`.
class BorrowedCamera {
 public:
  BorrowedCamera(Camera& camera, engine::Rect view, std::shared_ptr<engine::RenderTexture> target)
      : camera_(camera),
        position_(camera.transform().localPosition()),
        size_(std::exchange(camera.orthographicSize, view.height / 2)),
        background_(std::exchange(camera.background, Color::Clear())) {
    camera.target = std::move(target);
    camera.transform().SetPosition(Vec3(view.center(), camera.transform().position().z));
  }
  BorrowedCamera(const BorrowedCamera&) = delete;
  ~BorrowedCamera() {
    camera_.target = nullptr;
    camera_.transform().SetLocalPosition(position_);
    camera_.orthographicSize = size_;
    camera_.background = background_;
  }

 private:
  Camera& camera_;
  Vec3 position_;
  float size_;
  Color background_;
};

WidgetRoot& RootOf(const SceneObject& object) {
  WidgetRoot* root = object.GetComponentAbove<WidgetRoot>();
  if (!root) throw engine::Error("{} is not on a screen", object.path());
  return *root;
}

}  // namespace

void MapEditorView::OnCapClicked() {
  if (const int side = std::max(map().MapWidth, map().MapHeight); side > engine::Window::kMaxSide) {
    throw engine::Error("截图失败：地图是 {} × {} 像素，截图每边最多 {} 像素", map().MapWidth,
                        map().MapHeight, engine::Window::kMaxSide);
  }
  if (capture_.done()) capture_ = StartTask(WaitCap());
}

FrameTask MapEditorView::WaitCap() {
  const WidgetRoot& root = RootOf(object());
  engine::Log("{} {} {} {}", engine::Window::width(), engine::Window::height(), root.designSize.x,
              root.designSize.y);
  engine::Log(engine::ToString(engine::Window::size()));

  const float zoom = bgTextureScale;
  const auto layersShown = toggleArr;
  ShowSurroundings(false);
  StyleTerrain(true);
  FitMapToScreen();
  ShowLayer(Layer::Area, false);
  ShowLayer(Layer::Puzzle, false);
  co_await engine::PhysicsStep();

  bool captured = false;
  Attempt("截图失败：", [&] {
    UIManager::Instance().CloseUI<Toast>();
    CaptureCamera(*root.camera, bgTexture->rect());
    captured = true;
  });
  co_await engine::PhysicsStep();

  ShowSurroundings(true);
  StyleTerrain(false);
  if (captured) co_return;
  for (size_t i = 0; i < layersShown.size(); ++i) ShowLayer(AllLayers()[i].layer, layersShown[i]);
  bgTextureScale = zoom;
  UpdatePosition();
}

void MapEditorView::FitMapToScreen() {
  const Vec2 screen = RootOf(object()).unitsPerPixel() * engine::Window::size();
  const Vec2 fit = screen / bgTexture->size();
  bgTextureScale = std::min(fit.x, fit.y);
  PlaceContent((screen - bgTextureScale * bgTexture->size()) / 2.0F - kMapAreaOrigin);
}

void MapEditorView::ShowSurroundings(bool shown) {
  for (const Handle<ScrollBar>& bar : {horizontalScrollBar, verticalScrollBar})
    bar->object().SetActive(shown);
  for (const char* name : {"horizontalScrollBarBg", "verticalScrollBarBg"})
    mapContent->object().Require(name).SetActive(shown);
  bgTexture->SetEnabled(shown);
  mapBase->SetActive(shown);
  // Deactivating these would close the tool's panel, and lose its selection or its way points.
  for (const char* name : {"leftContent", "rightContent"})
    object().Require(name).RequireComponent<Panel>().SetAlpha(shown ? 1 : 0);
}

void MapEditorView::StyleTerrain(bool forSnapshot) {
  const Vec2 cell(map().GridWidth, map().GridHeight);
  const Vec2 size = forSnapshot ? glm::ceil(cell * kSolidItem / kUsualCell)
                                : glm::floor(cell * kItemAfterwards / kUsualCell);
  for (const auto& [key, item] : LandItemDic) {
    if (IsBlocking(map().GridDataDictionary.At(key).Land)) {
      Sprite& sprite = item->RequireComponent<Sprite>();
      sprite.SetSize(size);
      sprite.SetAlpha(forSnapshot ? 1 : kLandAlpha);
    } else {
      item->SetActive(!forSnapshot);
    }
  }
}

// `rect` is in pixels of the map. The camera is aimed at it, because the window, to which the map
// has been fitted, seldom has the map's shape.
Image MapEditorView::CaptureCamera(Camera& camera, engine::Rect rect) {
  const auto target = std::make_shared<engine::RenderTexture>(
      engine::TargetDescriptor{engine::TruncateToInt(rect.width),
                               engine::TruncateToInt(rect.height), engine::Format::Rgba8});
  const Transform& frame = bgTexture->transform();
  const auto view =
      engine::Rect::Between(frame.ToWorld(Vec3(rect.min(), 0)), frame.ToWorld(Vec3(rect.max(), 0)));
  const BorrowedCamera borrowed(camera, view, target);
  camera.Render();

  Image picture = target->Read();
  const std::string path = SnapshotFilePath(map().MainLevel);
  engine::WriteBytes(path, picture.EncodePng());
  engine::Log("截屏了一张照片: {}", path);
  return picture;
}

}  // namespace Map
