#include <ctime>

#include "bench/support/bench.h"
#include "map_editor/pops/confirm_pop.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/base/files.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene.h"
#include "platform/system/input.h"
#include "platform/system/window.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/texture_widget.h"
#include "tests/dialogs/support/scripted_dialogs.h"

namespace {

using namespace Map;
using engine::InputEvent;

// In pixels, for cells of 60 x 30. Even the smallest fills the view.
constexpr Vec2 kThousandCells{1080, 720}, kTenThousandCells{3600, 2400},
    kHundredThousandCells{11550, 7680};

// Every layer of every cell is painted.
std::string WritePaintedMap(Vec2 size) {
  MapSaveData map{{0, 1, 60, 30, static_cast<int>(size.x), static_cast<int>(size.y)}};
  for (const CellKey key : GridGeometry(map).Cells()) {
    GridData cell(key);
    cell.Land = cell.Region = cell.Touch = cell.Area = cell.Treasure = cell.Puzzle =
        1 + (key.x & 3);
    map.GridDataList.push_back(cell.ToString());
  }
  const std::string path = bench::TempPath("1.json");
  engine::WriteText(path, map.ToFileText());
  return path;
}

// The processor time of this thread alone: drawing in software, on other threads, costs the same
// for any map and would hide the editor's own work.
double ThreadSeconds(int calls, bench::Work work) {
  const auto now = [] {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double begin = now();
  for (int i = 0; i < calls; ++i) work();
  return (now() - begin) / calls;
}

class Editor {
 public:
  Editor() {
    engine::Window::SetSize(1280, 720);
    engine::Window::Open({.headless = true});
    engine::Scene::LoadNow("MapEditor");
    view_ = UIManager::Instance().GetPanel<MapEditorView>();
  }

  // Returns the seconds up to the end of the first frame.
  double Open(Vec2 size) {
    dialogs_.Answer(WritePaintedMap(size));
    // The last map was painted and not saved: the editor asks first, and the answer is timed too.
    const double seconds = ThreadSeconds(1, [&] {
      Press(*view_->openButton);
      if (const ConfirmPop* question = UIManager::Instance().GetPanel<ConfirmPop>();
          question && question->object().activeInScene())
        Press(*question->sureBtn);
    });
    if (view_->bgTexture->size() != size) throw engine::Error("the map did not open");
    return seconds;
  }

  double TimePainting() {
    Press(*view_->regionButton);
    int stroke = 0;
    return ThreadSeconds(kFrames, [&] {
      const Vec2 at(300 + stroke % 10 * 60, 300);
      MsgManager::Instance().Send(MsgName::RegionChange, 5 + stroke++ % 7);
      for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
        engine::Input::Inject({.kind = kind, .position = at});
      engine::Loop::RunFrame();
    });
  }

  // The same few pixels a frame on either map.
  double TimeScrolling() {
    const float range = view_->bgTexture->width() - 770;
    float pixels = 0;
    return ThreadSeconds(kFrames, [&] {
      view_->horizontalScrollBar->SetValue((pixels += 5) / range);
      engine::Loop::RunFrame();
    });
  }

 private:
  static constexpr int kFrames = 60;

  static void Press(SceneObject& button) {
    engine::PointerListener::Of(button).onClick(button);
    engine::Loop::RunFrame();
  }

  ScriptedDialogs& dialogs_ = ScriptedDialogs::Install();
  Handle<MapEditorView> view_;
};

}  // namespace

BENCH(MapEditorFrames) {
  Editor editor;
  editor.Open(kThousandCells);
  const double painting = editor.TimePainting(), scrolling = editor.TimeScrolling();
  editor.Open(kHundredThousandCells);
  bench::AtMost("painting a cell among 100,000 / among 1,000", editor.TimePainting() / painting, 2);
  bench::AtMost("a frame of scrolling 100,000 cells / 1,000", editor.TimeScrolling() / scrolling,
                2);
}

// Linear growth gives 10 or a little less, as the smaller map leaves its items to the larger.
BENCH(MapEditorOpening) {
  Editor editor;
  editor.Open(Vec2(60));
  const double small = editor.Open(kTenThousandCells);
  bench::AtMost("opening 100,000 painted cells / 10,000",
                editor.Open(kHundredThousandCells) / small, 12);
}
