/*
 * Builds small widget scenes from JSON, drives them with simulated pointer and keyboard input, and
 * checks pixel colours, material values, log lines and callback results. The clipping, dragging
 * and wrapped-list tests each set up just the objects they need, while the last two load a whole
 * scene and work on its controls together. Handlers write to the fixture's event list or to
 * locals, so the expected text also pins down the order of calls. They are attached before the
 * input or activation that should trigger them.
 */
#include "host/widgets/ui_custom_wrap_content.h"
#include "host/widgets/wexa_clip.h"
#include "host/widgets/wexa_drag_handler.h"
#include "platform/gfx/material.h"
#include "platform/scene/random.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Extensions = WidgetTest;

// The panel shows x from -20 to 80 and y from -20 to 40; the quad would cover the screen.
constexpr const char* kClippedQuad = R"(
  {"name": "panel", "position": [20, 10],
   "components": [{"type": "Panel", "clip": true, "size": [100, 60], "clipOffset": [10, 0]}],
   "children": [
     {"name": "effect", "components": [{"type": "Widget"}, {"type": "WexaClip", "uiWidget": "."}],
      "children": [{"name": "group", "children": [
        {"name": "quad", "scale": [900, 900, 1], "components": [
          {"type": "MeshFilter", "mesh": "meshes/quad"},
          {"type": "MeshRenderer",
           "material": {"type": "Material", "shader": "Widgets/Clipped"}}]}]}]}]})";

TEST_F(Extensions, WexaClipCutsARendererAtThePanelsEdges) {
  Show(kClippedQuad);
  for (const Vec2 inside : {Vec2(-20, -20), Vec2(79, 39)})
    EXPECT_THAT(ColorAt(inside.x, inside.y), IsColor(Color::White()));
  // The edges are half open: -20 still shows, while 80 and 40 are already dark. Each of these
  // points leaves the region on one side only, so a failure tells which edge is off.
  for (const Vec2 outside : {Vec2(-21, 0), Vec2(80, 0), Vec2(0, -21), Vec2(0, 40)})
    EXPECT_THAT(ColorAt(outside.x, outside.y), IsColor(kBlack));
  EXPECT_EQ(CountLogged("worldPos "), 1);
  EXPECT_EQ(CountLogged("leftTopWorld "), 1);
}

TEST_F(Extensions, SetClippingFillsOneOfTwoRegionsOfEachRendererOnce) {
  Show(kClippedQuad);
  WexaClip& clip = Get<WexaClip>("panel/effect");
  clip.FindChild(clip.object());
  clip.SetClipping(1, {2, 3, 4, 8}, {2, 0}, 90);
  clip.SetClipping(2, {2, 3, 4, 8}, {2, 0}, 90);
  const Material& material = *Get<Renderer>("panel/effect/group/quad").material();
  // The range holds minus the centre over the size, then one over the size: -2/4, -3/8, 1/4, 1/8.
  EXPECT_EQ(material.Get("_ClipRange1").AsVector(), Vec4(-0.5F, -0.375F, 0.25F, 0.125F));
  // The x softness of 2 agrees with 4/2 = 2; the y softness of 0, where 8/0 has no finite result,
  // gives 1000. The last two are the sine and cosine of -90 degrees, which floats only
  // approximate, hence a distance and not equality.
  EXPECT_LT(glm::distance(material.Get("_ClipArgs1").AsVector(), Vec4(2, 1000, -1, 0)), 1e-5);
  // One line names the quad, although FindChild and two SetClipping calls have run since the scene
  // was shown.
  EXPECT_EQ(CountLogged("quad"), 1);
}

TEST_F(Extensions, WexaClipWithoutAWidgetOnlySaysSo) {
  Show(R"({"components": [{"type": "WexaClip"}]})");
  EXPECT_EQ(CountLogged("uiWidget is null"), 1);
}

TEST_F(Extensions, ADraggedItemReportsItsPayloadAndStaysOnlyInAContainer) {
  Show(
      R"({"name": "clip", "position": [-100, 0], "components": [{"type": "Panel", "clip": true, "size": [100, 100]}],
           "children": [{"name": "item", "template": "box", "components": [
             {"type": "Sprite", "size": [20, 20], "color": "#ff0000"}, {"type": "WexaDragHandler"}]}]},
          {"name": "tray", "template": "box", "position": [100, 0], "components": [
            {"type": "Sprite", "blocksInput": true}, {"type": "DropContainer"}, {"type": "GridLayout"}]})");
  WexaDragHandler& item = Get<WexaDragHandler>("clip/item");
  Vec2 moved(0);
  // The payload must be a real std::string: a bare literal would be stored as const char*, and the
  // any_cast in the start handler would throw.
  item.data = std::string("sword");
  item.OnDragDropStartHandler = [&](const std::any& data) {
    events.push_back(std::any_cast<std::string>(data));
  };
  item.OnDragDropMoveHandler = [&](Vec2 delta, const std::any&) { moved += delta; };
  // The surface is null when the drop hits no container. The item already has its final parent
  // when this runs, which is why the parent's name is recorded here.
  item.OnDragDropReleaseHandler = [&](SceneObject* surface, const std::any&) {
    events.push_back((surface ? surface->name() : "nothing") + " " +
                     item.object().parent()->name());
  };

  PressPointer(At(-100, 0));
  MovePointer(At(0, 100));
  // The clipping panel ends at x = -50 and y = 50, so red here means the dragged item is no longer
  // cut by it.
  EXPECT_THAT(ColorAt(0, 100), IsColor(kRed));
  ReleasePointer(At(0, 100));
  EXPECT_EQ(moved, Vec2(100, 100));
  EXPECT_THAT(ColorAt(-100, 0), IsColor(kRed));

  Drag(At(-100, 0), At(130, 30));
  // Dropped at (130, 30), the 20 wide item would cover x from 120 to 140. Red at (100, 0) shows
  // that the tray's grid has moved it into place.
  EXPECT_THAT(ColorAt(100, 0), IsColor(kRed));
  EXPECT_THAT(events, ElementsAre("sword", "nothing clip", "sword", "tray tray"));
}

TEST_F(Extensions, AnAnchoredItemKeepsItsSizeAndGoesHomeWhenItsDragIsCalledOff) {
  Show(R"({"name": "slot", "template": "box", "position": [-100, 0], "children": [
            {"name": "item", "template": "box", "components": [{"type": "Sprite", "anchor": {"fill": 10}}]}]},
          {"name": "tray", "template": "box", "position": [100, 0], "components": [
            {"type": "Sprite", "blocksInput": true}, {"type": "DropContainer"}]})");
  // The handle is to the widget, not to the drag component, because the last way of calling off
  // destroys that component and must leave the widget alive.
  const Handle<Widget> widget = Get<Widget>("slot/item");
  const Rect home = widget->screenRect();
  void (*const callOffs[])(DragDropItem&) = {
      [](DragDropItem& item) { item.interactable = false; },
      [](DragDropItem& item) { item.object().SetActive(false); },
      [](DragDropItem& item) { item.DestroyNow(); }};
  for (const auto callOff : callOffs) {
    DragDropItem& item = widget->object().GetOrAddComponent<WexaDragHandler>();
    // Undoes the first way of calling off, so that the next turn can start a drag again.
    item.interactable = true;
    PressPointer(At(-100, 0));
    MovePointer(At(100, 0));
    // The size stays 80, which is the slot's 100 less 10 on each side, although the item is now
    // away from the slot.
    EXPECT_TRUE(Near(widget->screenRect(), {home.x + 200, home.y, 80, 80}));
    callOff(item);
    // The pointer is over the tray, yet a drag that was called off must not end in a drop there.
    // From here on the item reference may dangle, so only the widget handle is used.
    ReleasePointer(At(100, 0));
    ASSERT_TRUE(widget);
    widget->object().SetActive(true);
    EXPECT_EQ(widget->object().parent(), &Object("slot"));
    EXPECT_TRUE(Near(widget->screenRect(), home));
    EXPECT_EQ(widget->anchor().fill, 10);
  }
}

TEST_F(Extensions, TheCustomWrappedListReportsGridIndices) {
  Show(
      R"({"name": "list", "template": "theme/scroll_view", "children": [{"name": "view", "children": [
    {"name": "rows", "active": false, "components": [
      {"type": "UICustomWrapContent", "itemSize": 50, "lastIndex": 9, "mItemSize": 100,
       "itemWidth": 100, "itemHeight": 100, "itemColNum": 4}],
     "children": [{"name": "a", "template": "box"}, {"template": "box"}, {"template": "box"},
                  {"template": "box"}]}]}]})");
  auto& list = Get<UICustomWrapContent>("list/view/rows");
  // -1 marks a row that was never reported; at() throws if an index falls outside the four rows.
  std::vector<int> gridIndices(4, -1);
  list.mOnInitializeItem = [&](SceneObject&, int index, int grid) { gridIndices.at(index) = grid; };
  list.onItemPlaced = [](SceneObject&, int, int) { ADD_FAILURE(); };
  // The list starts inactive so that both handlers are in place before it first fills its rows.
  list.object().SetActive(true);
  RunFrames();
  EXPECT_EQ(list.itemSize, 100);
  // With 4 columns, row r starts at grid index 4r.
  EXPECT_THAT(gridIndices, ElementsAre(0, 4, 8, 12));

  SceneObject& item = Object("list/view/rows/a");
  item.transform().SetLocalPosition({-200, -100, 0});
  list.UpdateItem(item, 0);
  // The row is 100/100 = 1 and the column 200/100 = 2, so the index is 1 * 4 + 2 = 6; the negative
  // x counts by its size.
  EXPECT_EQ(gridIndices[0], 6);
}

TEST_F(Extensions, TheGalleryAnswersThePointerAndTheKeyboard) {
  Window::SetSize(1280, 720);
  Scene::LoadNow("widgets");
  RunFrames(2);
  const Label& status = Get<Label>("header/status");
  Click(On("inputs/text"));
  TypeText("你好");
  PressKey(Key::Enter);
  EXPECT_EQ(status.text(), "text: 你好");
  Drag(On("dragging/upperTray/chips/wood"), On("dragging/lowerTray"));
  EXPECT_EQ(status.text(), "wood: in lowerTray");

  Click(On("buttons/open"));
  Click(On("buttons/plain"));
  // The status still names the first button: what it opened keeps the second click from the plain
  // one.
  EXPECT_EQ(status.text(), "open: clicked");
  PressKey(Key::Tab);
  PressKey(Key::Space);
  EXPECT_EQ(status.text(), "close: clicked");
}

TEST_F(Extensions, TheGalleryTakesAnyInputWithoutAnError) {
  Scene::LoadNow("widgets");
  Vec2 pointer(0);
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < 100; ++i) {
      // The pointer stays put for ten events, so that a press and its release can meet on one
      // control. The x range reaches past the window's sides on purpose.
      if (i % 10 == 0) pointer = Vec2(Random::Range(-10, 410), Random::Range(30, 270));
      Input::Inject({.kind = static_cast<InputEvent::Kind>(Random::Range(0, 8)),
                     .position = pointer,
                     .wheel = Random::Range(-3.0F, 3.0F),
                     .key = static_cast<Key>(Random::Range(1, static_cast<int>(Key::Z))),
                     .modifiers = {.shift = i % 3 == 0, .control = i % 5 == 0},
                     .text = i % 2 == 0 ? "字 7" : ""});
    }
    RunFrames();
  }
  // Guards against passing for the wrong reason: if no input reached a control, there would be no
  // errors either.
  EXPECT_GT(CountLogged(": "), 5) << "the controls report what they do";
}

}  // namespace
}  // namespace test
