// Game code at work on the widget gallery, under a real pointer.
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/scripting/script_test.h"

namespace test {
namespace {

using namespace engine;

// Each test passes a script body to Run, which wires listeners to the gallery, and then moves the
// pointer or types. Listeners report through Note, and the test compares the collected text, so
// the order of calls is checked as well.
class WidgetScripts : public ScriptTest {
 protected:
  // Runs `body` with `Find(path)` and `Get<T>(path)` for the gallery's objects.
  void Run(const std::string& body) {
    OpenHeadlessWindow(640, 360);
    Scene::LoadNow("widgets");
    RunFrames();
    // The body is pasted into a static Run method after the assignment to screen. As screen is
    // static, Find and Get also work in listeners that fire long after Run has returned.
    Load(R"(static SceneObject screen;
            static SceneObject Find(string path) { return screen.Find(path); }
            static T Get<T>(string path) where T : SceneComponent {
              return Find(path).GetComponent<T>();
            }
            static void Run(SceneObject root) { screen = root; )" +
         body + "}");
    Call("Run", Scene::Require("Screen"));
    Call("Collect");
  }

  // Takes the place from the live layout, so a test need not know coordinates. The path may be
  // shorter than the script's: "chips/water" finds the chip that the script calls
  // "dragging/upperTray/chips/water".
  static Vec2 On(std::string_view path) {
    return Scene::Require(path).RequireComponent<Widget>().screenRect().center();
  }
  void TearDown() override { EXPECT_THAT(LoggedErrors(), testing::IsEmpty()); }
};

TEST_F(WidgetScripts, ControlsAndListenersCallTheGame) {
  Run(R"(WidgetInput.onClick += it => Note("any:" + it.name);
         PointerListener.Of(Find("buttons/plain")).onPress = (it, pressed) => Note(pressed);
         var snap = Get<Toggle>("buttons/snap");
         snap.onChange += () => Note("snap:" + snap.value);
         var input = Get<TextInput>("inputs/text");
         input.onSubmit += () => Get<Label>("buttons/plain/label").text = input.value + "!";
         Get<Label>("header/status").anchor = new Anchor { left = 10, right = 70, y = 0 };
         Note(Get<Label>("header/status").width);
         AlphaTween.Begin(Find("labels"), 0.01f, 0).onFinished += () =>
             Note(Get<Label>("labels/large").alpha);)");
  // Gives the tween of 0.01 seconds time to finish; its listener notes the second number.
  RunFrames();
  // The gallery is laid out at two units per window pixel: 640 pixels are 1280 units, less 10 on
  // the left and 70 on the right gives 1200.
  EXPECT_EQ(notes(), "1200 0");

  for (const char* control : {"buttons/plain", "buttons/snap", "inputs/text"}) Click(On(control));
  // The earlier notes are gone, so reading them starts a new list. A press and its release come
  // before the general click listener, and that listener comes before the toggle's own.
  EXPECT_EQ(notes(), "True False any:plain any:snap snap:True any:text");
  // The last click was on the text input, so the typing goes there, and Enter raises onSubmit.
  TypeText("你好");
  PressKey(Key::Enter);
  EXPECT_EQ(Scene::Require("buttons/plain/label").RequireComponent<Label>().text(), "你好!");
}

TEST_F(WidgetScripts, ADragCarriesTheGamesOwnObject) {
  // The cast to object makes the comparison one of references, so True means that the very same
  // builder came back and not an equal copy.
  Run(R"(var chip = Get<WexaDragHandler>("dragging/upperTray/chips/water");
         var payload = new System.Text.StringBuilder("water");
         chip.data = payload;
         chip.OnDragDropStartHandler = data => Note(data == (object)payload);
         chip.OnDragDropMoveHandler = (delta, data) => Note(Math.Round(delta.y));
         chip.OnDragDropReleaseHandler = (surface, data) => Note(data + ">" + surface.name);)");
  // 32 pixels in 2 steps are 16 a step, which the handler sees as 32 units.
  Drag(On("chips/water"), On("chips/water") - Vec2(0, 32), 2);
  EXPECT_EQ(notes(), "True -32 -32 water>lowerTray");
}

TEST_F(WidgetScripts, ListsAskTheGameForTheirItems) {
  Run(R"(var list = Get<ScrollingList>("lists/longList/view");
         list.onItemRefresh = (row, index) => Note("row" + index);
         list.count = 2;
         var carousel = Get<ScrollView>("dragging/carousel");
         carousel.onDragEnd += () =>
             Get<PanelSpring>("dragging/carousel").onFinished = () => Note("rests");
         Get<WrappedList>("dragging/carousel/tiles").onItemPlaced =
             (item, index, realIndex) => Note("tile" + realIndex);
         Get<CentreOnChild>("dragging/carousel/tiles").onCentre = it => Note(it.siblingPlace);)");
  // No frame is run by the test between Run and this check, so both rows are expected as soon as
  // count is set. The refresh listener therefore has to be set before count.
  EXPECT_EQ(notes(), "row0 row1");
  Drag(On("carousel"), On("carousel") - Vec2(40, 0));
  // Lets the carousel settle in five steps of 0.3 seconds. The spring's listener is attached when
  // the drag ends, so "rests" cannot be noted earlier than that.
  for (int i = 0; i < 5; ++i) Skip(0.3);
  EXPECT_EQ(notes(), "tile3 1 rests");
}

}  // namespace
}  // namespace test
