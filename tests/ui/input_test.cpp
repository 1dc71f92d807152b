/*
 * Checks how pointer and key events find their widget and what the controls then do with them.
 * Tests show a JSON scene, call Listen on the objects of interest, inject input and compare the
 * recorded events, whose order and completeness both count. TakeEvents is called between steps so
 * that each comparison starts from an empty list. Times matter for repeated clicks, so those tests
 * skip ahead to end a series. The menu tests share a setup with one popup list inside a small
 * clipping panel.
 */
#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/debug_draw.h"
#include "platform/ui/popup_list.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_input.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Controls = WidgetTest;

TEST_F(Controls, ThePointerGoesToTheFrontmostWidgetThatWantsIt) {
  Show(
      R"({"name": "front", "template": "box", "position": [60, 0], "components": [{"type": "Sprite", "depth": 1}]},
          {"name": "back", "template": "box"},
          {"name": "decoration", "template": "box", "components": [{"type": "Sprite", "depth": 2}]})");
  Listen("front");
  Listen("back");
  // All three boxes overlap at x = 30. The decoration is in front of the others but neither
  // listens nor blocks, so the press falls through it to the front box.
  Click(At(30, 0));
  EXPECT_THAT(TakeEvents(), ElementsAre("front press", "front release", "front click"));
  Drag(At(0, 0), At(100, 0));
  // The front box starts at x = 10, so the press at 0 belongs to the back one. That widget also
  // gets the release, although the pointer is then over the front box, but no click, since the
  // pointer has left it.
  EXPECT_THAT(TakeEvents(), ElementsAre("back press", "back release"));
  Click(At(0, 0), PointerButton::Right);
  Click(At(0, 60));
  // Neither the right button nor a point above the boxes, which end at y = 50, reports anything.
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Controls, AVisibleCoverBlocksAndAnInvisibleOrClippedPanelTakesNothing) {
  Show(R"({"name": "clip", "components": [{"type": "Panel", "clip": true, "size": [50, 50]}],
           "children": [{"name": "a", "template": "box"}]},
          {"name": "cover", "template": "theme/dialog",
           "children": [{"name": "body", "children": [{"name": "ok", "template": "theme/button"}]}]})");
  Listen("clip/a");
  Listen("cover/body/ok");
  // This point lies in the visible part of a but beneath the dialog, beside its button.
  Click(At(0, 20));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Get<Panel>("cover").SetAlpha(0);
  // The box reaches to x = 50, but its panel shows it only up to 25, so 40 misses it even with the
  // dialog invisible.
  Click(At(40, 0));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // The invisible dialog's button lies here too and must not take the click.
  Click(At(0, 0));
  EXPECT_THAT(TakeEvents(), ElementsAre("a press", "a release", "a click"));
}

TEST_F(Controls, TheLaterClicksOfADoubleClickNeverReachWhatLayBeneathTheFirst) {
  Show(R"({"name": "back", "template": "box"},
          {"name": "later", "template": "theme/button", "active": false},
          {"name": "cover", "template": "theme/dialog",
           "children": [{"name": "body", "children": [{"name": "ok", "template": "theme/button"}]}]})");
  for (const char* name : {"back", "later", "cover/body/ok"}) Listen(name);
  bool showLater = false;
  // Assigned after Listen, so it replaces the click handler but leaves the recorded press and
  // release. It captures showLater by reference, which lets the last part of the test change what
  // a click brings up.
  PointerListener::Of(Object("cover/body/ok")).onClick = [&](SceneObject&) {
    events.push_back("ok click");
    Object("cover").SetActive(false);
    Object("later").SetActive(showLater);
  };
  const Vec2 ok = On("cover/body/ok");
  // Past the third, whose next one counts as a first click again to the one that took it.
  for (int click = 0; click < 5; ++click) Click(ok);
  // Clicks two to five vanish, although the first one has hidden the cover and left the back box
  // open beneath the pointer.
  EXPECT_THAT(TakeEvents(), ElementsAre("ok press", "ok release", "ok click"));
  // A pause of half a second ends the series, so the next click counts as a new one and reaches
  // the back box.
  Skip(0.5);
  Click(ok);
  EXPECT_THAT(TakeEvents(), ElementsAre("back press", "back release", "back click"));

  Object("cover").SetActive(true);
  Skip(0.5);
  Click(ok);
  // What decides is when the click was made, not when the frame handles it; otherwise the long
  // frame would turn it into a fresh click on the back box.
  QueueClick(ok, 0.9);
  Skip(1);  // the frame in which the first click was handled ran long
  EXPECT_THAT(TakeEvents(), ElementsAre("ok press", "ok release", "ok click"))
      << "the second click came 0.1 s after the first, although a second later to the program";

  Object("cover").SetActive(true);
  showLater = true;
  Skip(0.5);
  Click(ok);
  Click(ok);
  EXPECT_THAT(TakeEvents(), ElementsAre("ok press", "ok release", "ok click", "later press",
                                        "later release", "later click"))
      << "what the first click brought up was not there to be covered";
}

TEST_F(Controls, EachDragEventOfAFrameArrivesWithItsOwnPosition) {
  // The z scale of 0 leaves the full 3D transform without an inverse, yet screen points must still
  // convert to the map's plane.
  Show(
      R"({"name": "zoomed", "scale": [2, 2, 0], "position": [10, 0], "components": [{"type": "Panel"}],
           "children": [{"name": "map", "components": [{"type": "TextureWidget", "size": [50, 50], "pivot": [0, 0]}]}]})");
  std::vector<Vec2> points;
  PointerListener::Of(Object("zoomed/map")).onDrag = [&](SceneObject& map, Vec2) {
    points.push_back(
        glm::round(map.RequireComponent<Widget>().ScreenToLocal(WidgetInput::pointerPosition())));
  };
  PressPointer(At(20, 20));
  Vec2 moved(0);
  WidgetInput::onPointerMove.Connect(Object("zoomed"), [&](Vec2 delta) { moved += delta; });
  // Both moves fall into one frame. Merging them would lose the first point, and reading the
  // pointer's last position would report the second one twice.
  for (const Vec2 to : {At(22, 20), At(190, -20)})
    Input::Inject({.kind = InputEvent::Kind::PointerMove, .position = to});
  RunFrames();
  // Local points are (screen - offset) / scale: (22 - 10) / 2 = 6 and 20 / 2 = 10, then (190 - 10)
  // / 2 = 90. The second lies outside the 50 wide map, so a drag goes on past the edge.
  EXPECT_THAT(points, ElementsAre(Vec2(6, 10), Vec2(90, -10)));
  // The deltas add up to the whole way from the press: 190 - 20 = 170 and -20 - 20 = -40.
  EXPECT_EQ(moved, Vec2(170, -40));
}

TEST_F(Controls, AHandlerMayThrowOrDestroyItsObject) {
  Show(R"({"name": "a", "template": "theme/button"})");
  Listen("a");
  PointerListener::Of(Object("a")).onPress = [](SceneObject&, bool) { throw Error("oops"); };
  Click(On("a"));
  EXPECT_THAT(TakeEvents(), ElementsAre("a click"));
  // The handler runs for the press and for the release and throws both times; the click still
  // arrives after that.
  EXPECT_EQ(CountLogged("oops"), 2);
  ClearLog();

  // The object is gone before the move and the release come, so these must cope with a pressed
  // widget that no longer exists.
  PointerListener::Of(Object("a")).onPress = [](SceneObject& it, bool) { it.DestroyNow(); };
  Drag(At(0, 0), At(20, 0));
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Controls, AButtonShowsItsStateAndADisabledOneSwallowsThePointer) {
  Show(R"({"name": "back", "template": "box"}, {"name": "a", "template": "theme/button"})");
  Listen("back");
  Listen("a");
  const float resting = ColorAt(0, 0).b;
  MovePointer(On("a"));
  // Compared with the resting colour and not with fixed values, so only the direction of the
  // change matters: lighter under the pointer, darker when pressed.
  EXPECT_GT(ColorAt(0, 0).b, resting + 0.03F);
  PressPointer(On("a"));
  EXPECT_LT(ColorAt(0, 0).b, resting - 0.03F);
  ReleasePointer(On("a"));
  TakeEvents();

  Get<Button>("a").SetInteractable(false);
  Click(On("a"));
  // The box behind gets nothing either: a disabled button still covers it.
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Controls, TogglesFlipAndThoseOfAGroupExcludeEachOther) {
  Show(R"({"name": "free", "template": "theme/toggle", "position": [0, 50]},
          {"name": "a", "template": "theme/radio", "components": [{"type": "Toggle", "group": "g", "value": true}]},
          {"name": "b", "template": "theme/radio", "position": [0, -50], "components": [{"type": "Toggle", "group": "g"}]})");
  std::vector<bool> seen;
  PointerListener::Of(Object("free")).onClick = [&](SceneObject&) {
    // The toggle has already flipped when its click handler runs, so the handler reads the new
    // value.
    seen.push_back(Get<Toggle>("free").value());
  };
  Click(On("free"));
  Click(On("free"));
  EXPECT_THAT(seen, ElementsAre(true, false));

  Click(On("b"));
  // A second click must not switch off the chosen member, or the group would be left with none.
  Click(On("b"));
  EXPECT_TRUE(Get<Toggle>("b").value());
  EXPECT_FALSE(Get<Toggle>("a").value());
  EXPECT_FALSE(Get<Widget>("a/mark").enabled());

  const SceneObject& copy = Object("b").Instantiate(Object("b").parent());
  // A copy of the chosen toggle joins the same group, where only one may be on, so the copy starts
  // off and the original keeps its value.
  EXPECT_FALSE(copy.RequireComponent<Toggle>().value());
  EXPECT_TRUE(Get<Toggle>("b").value());
}

TEST_F(Controls, TabVisitsWhatIsNotCoveredAndEnterPresses) {
  Show(R"({"name": "a", "template": "theme/button", "position": [0, 100]},
          {"name": "off", "template": "theme/button", "components": [{"type": "Button", "interactable": false}]},
          {"name": "text", "template": "theme/input", "position": [0, -100]},
          {"name": "toast", "template": "box", "position": [0, -100],
           "components": [{"type": "Sprite", "blocksInput": true}]},
          {"name": "cover", "template": "theme/dialog", "components": [{"type": "Panel", "alpha": 0}],
           "children": [{"name": "body", "children": [{"name": "ok", "template": "theme/button"}]}]})");
  Listen("a");
  const auto tab = [](bool shift = false) {
    PressKey(Key::Tab, {.shift = shift});
    return WidgetInput::focus()->object().name();
  };
  EXPECT_EQ(tab(), "a");
  PressKey(Key::Enter);
  EXPECT_THAT(TakeEvents(), ElementsAre("a press", "a release", "a click"));
  // The disabled button is skipped, but the text field is visited even though a blocking sprite
  // lies over it. From the field, Tab wraps round to the first button.
  EXPECT_EQ(tab(), "text");
  EXPECT_EQ(tab(), "a");
  EXPECT_EQ(tab(true), "text");

  TypeText("typed");
  // Once the dialog is visible, the field loses the keyboard although it had the focus, and Tab
  // stays within the dialog, whose one button it finds again and again.
  Get<Panel>("cover").SetAlpha(1);
  TypeText("blocked");
  EXPECT_EQ(Get<TextInput>("text").value(), "typed");
  EXPECT_EQ(tab(), "ok");
  EXPECT_EQ(tab(), "ok");
}

class Menus : public WidgetTest {
 protected:
  void SetUp() override {
    Show(R"({"name": "back", "template": "box", "position": [-150, 100]},
            {"name": "clip", "position": [0, 100], "components": [{"type": "Panel", "clip": true, "size": [200, 40]}],
             "children": [{"name": "list", "template": "theme/popup_list",
               "components": [{"type": "PopupList", "items": ["", "甲", "乙", "甲"]}]}]})");
    list = Get<PopupList>("clip/list");
    list->onChange.Connect(
        *list, [this] { events.push_back(fmt::format("{} {}", list->index(), list->value())); });
  }

  void Choose(int row) {
    Click(On("clip/list"));
    // Row 0 lies at y = 61 and each further row 28 lower, so row 3 is at -23. All are outside the
    // clipping panel, which ends at y = 80, so the open menu must not be cut by it.
    Click(At(0, 100 - 16 - 4 - 5 - 14 - 28 * static_cast<float>(row)));
  }

  Handle<PopupList> list;
};

TEST_F(Menus, AClickChoosesAndTellsEqualTextsApart) {
  list->onSelect.Connect(*list, [this] { events.push_back(fmt::format("#{}", list->index())); });
  for (const int row : {1, 1, 3, 0}) Choose(row);
  // onSelect fires for each choice, onChange only when the text differs, and before onSelect. Rows
  // 1 and 3 hold the same text, so going from one to the other gives just "#3".
  EXPECT_THAT(TakeEvents(), ElementsAre("1 甲", "#1", "#1", "#3", "0 ", "#0"));
  list->SetValue("丙");
  list->SetValue("丙");
  // A text that is not among the items gets index -1; setting it again reports nothing, and
  // neither call counts as a selection.
  EXPECT_THAT(TakeEvents(), ElementsAre("-1 丙"));
  EXPECT_EQ(list->label->text(), "丙");
}

TEST_F(Menus, AClickElsewhereOrHidingTheListOnlyClosesIt) {
  Listen("back");
  Click(On("clip/list"));
  ASSERT_TRUE(list->isOpen());
  Click(On("back"));
  EXPECT_FALSE(list->isOpen());
  // The click that closes the menu is used up and does not reach the box.
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Click(On("clip/list"));
  // Hiding the parent panel is enough to close the menu, after which the box gets its click.
  Object("clip").SetActive(false);
  Click(On("back"));
  EXPECT_THAT(TakeEvents(), testing::Contains("back click"));
}

TEST_F(Menus, ALongListFitsTheScreenAndWorksFromTheKeyboard) {
  list->items.resize(10000, "行");
  Object("clip").transform().SetLocalPosition({0, -100, 0});
  Click(On("clip/list"));
  // The list's centre is at 150 - 100 = 50 on the screen and its top 16 higher, so the menu must
  // fit between 66 and the window's top at 300, above the list.
  EXPECT_TRUE(Encloses({0, 66, 400, 234}, Get<Widget>("popup_menu/body").screenRect()));
  // Rows are reused while scrolling; one object for each of the 10000 items would fail here.
  EXPECT_LT(Object("popup_menu/body/list/view").childCount(), 15);
  for (const Key key : {Key::End, Key::Up, Key::Enter, Key::Down, Key::Home, Key::Escape})
    PressKey(key);
  // End goes to row 9999, Up to 9998, and Enter takes it. The keys after that, ending with Escape,
  // change nothing.
  EXPECT_THAT(TakeEvents(), ElementsAre("9998 行"));
  EXPECT_FALSE(list->isOpen());
}

TEST_F(Menus, AMenuWithoutLabelsIsAnError) {
  AddResource("bare_menu.json", R"({"components": [{"type": "Panel"}], "children": [
    {"name": "body", "template": "theme/scroll_view", "children": [
      {"name": "view", "components": [{"type": "ScrollingList", "item": "./row"}],
       "children": [{"name": "row", "template": "box", "active": false}]}]}]})");
  list->menu = BuiltIn().Require<Template>("bare_menu");
  Click(On("clip/list"));
  EXPECT_GT(CountLogged("have no label"), 0);
  ClearLog();
}

class DebugPanel : public SceneComponent {
  ENGINE_CLASS(DebugPanel, SceneComponent)

 public:
  int clicks = 0;

  // The label and button exist only as long as this is called each frame. ShowButton returns true
  // for a click, so counting here shows whether one click is reported in several frames.
  void OnUpdate() override {
    ImmediateGui::ShowLabel("Mouse Position");
    if (ImmediateGui::ShowButton("Apply")) ++clicks;
  }
};
ENGINE_DESCRIBE(DebugPanel) {}

TEST_F(Controls, AnImmediateButtonReportsEachClickOnceAndGoesWithItsCaller) {
  Show(R"({"name": "debug", "components": [{"type": "DebugPanel"}]})");
  const Vec2 button(20, 300 - 58);
  Click(button);
  RunFrames(3);
  EXPECT_EQ(Get<DebugPanel>("debug").clicks, 1);
  EXPECT_GT(ScreenColor(20, 300 - 58).b, 0.2F);
  // With the object inactive its update no longer runs, so the button must vanish by itself.
  Object("debug").SetActive(false);
  RunFrames();
  EXPECT_THAT(ScreenColor(20, 300 - 58), IsColor(kBlack));
}

}  // namespace
}  // namespace test
