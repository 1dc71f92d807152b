/*
 * Drives scroll views, wrapped lists and scrolling lists with a simulated wheel, pointer and
 * scroll bar, and checks where the content ends up. ShowRows builds the common view for the first
 * two, whose five rows make 500 units of content behind a window of 200, so the scrolled distance
 * runs from 0 to 300. The scrolling list tests load kScrollingList instead, where rows are made on
 * demand. Several callbacks change the very list that is calling them, which the lists have to
 * survive.
 */
#include <cmath>
#include <map>

#include "platform/ui/layouts.h"
#include "platform/ui/panel_spring.h"
#include "platform/ui/scrolling_list.h"
#include "platform/ui/wrapped_list.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

// A view 200 high, from y = 100 down, over five rows of 100.
class Scrolling : public WidgetTest {
 protected:
  // Puts the given components on the object that holds the rows, so a test chooses how they are
  // laid out. A row's pivot is its top left corner, so its local y is its upper edge: 0, -100,
  // -200 and so on.
  void ShowRows(const std::string& components) {
    AddResource("row.json",
                R"({"template": "box", "components": [{"type": "Sprite", "pivot": [0, 1]}]})");
    Show(R"({"name": "list", "template": "theme/scroll_view",
             "components": [{"type": "Widget", "size": [114, 200]}], "children": [
      {"name": "view", "components": [{"type": "ScrollView", "dragScrolls": true}], "children": [
        {"name": "rows", "components": [)" +
         components + R"(], "children": [
          {"name": "0", "template": "row"}, {"name": "1", "template": "row"},
          {"name": "2", "template": "row"}, {"name": "3", "template": "row"},
          {"name": "4", "template": "row"}]}]}]})");
    view = Get<ScrollView>("list/view");
  }
  // The clip offset goes down as the view scrolls on, so the sign is turned to make the distance
  // positive.
  float scrolled() const { return -view->panel().clipOffset().y; }

  const std::string kGrid = R"({"type": "GridLayout", "cellSize": [100, 100]})";
  Handle<ScrollView> view;
};

TEST_F(Scrolling, WheelBarAndDragMoveTheContentWithinItsEnds) {
  ShowRows(kGrid);
  const Rect window = view->panel().screenRect();
  ScrollBar& bar = *view->verticalBar;
  // The window shows 200 of 500 units.
  EXPECT_FLOAT_EQ(bar.thumbShare(), 0.4F);

  MovePointer(At(0, 0));
  // One notch scrolls 60 of the 300 units, a bar value of 0.2, and lifts the centre of row 0 from
  // y = 50 to 110.
  TurnWheel(-1);
  EXPECT_EQ(scrolled(), 60);
  EXPECT_FLOAT_EQ(bar.value(), 0.2F);
  EXPECT_NEAR(On("list/view/rows/0").y, At(0, 110).y, 0.01);
  // Nine notches back would overshoot the start by far, so the distance stops at 0.
  TurnWheel(9);
  EXPECT_EQ(scrolled(), 0);

  // Half the range for 60 pixels means that the thumb travels 120 pixels from end to end.
  Drag(On("list/bar/thumb"), On("list/bar/thumb") - Vec2(0, 60));
  EXPECT_NEAR(scrolled(), 150, 0.01);
  bar.SetValue(1);
  EXPECT_EQ(scrolled(), 300);
  // Scrolling moves the panel and its clip offset against each other, so the window itself stays
  // where it was.
  EXPECT_TRUE(Near(view->panel().screenRect(), window));

  // At the end of the range row 3 fills y from 0 to 100, so the press lands on it. The drag turns
  // the press into scrolling, and no click may follow the release.
  Listen("list/view/rows/3");
  Drag(At(0, 80), At(0, 20));
  EXPECT_THAT(TakeEvents(), ElementsAre("3 press", "3 release"));
  EXPECT_LE(scrolled(), 240);
  RunFor(2);
  EXPECT_LT(scrolled(), 200) << "it glides on";
  view->ScrollToStart();
  EXPECT_EQ(scrolled(), 0);
}

// Two rows are exactly as high as the window, so there is nothing left to scroll and the former
// distance of 300 is no longer valid.
TEST_F(Scrolling, ContentThatShrinksComesBackIntoViewAndLosesItsBar) {
  ShowRows(kGrid);
  view->verticalBar->SetValue(1);
  for (const char* row : {"2", "3", "4"}) Object("list/view/rows").Require(row).Destroy();
  RunFrames(2);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_FALSE(Object("list/bar").activeItself());
}

// The distance is measured from the press at y = -50 to the last position at 20, which gives 70
// although the row under the pointer vanished halfway.
TEST_F(Scrolling, ADragOutlivesThePressedRow) {
  ShowRows(kGrid);
  Listen("list/view/rows/1");
  PressPointer(At(0, -50));
  MovePointer(At(0, -30));
  Object("list/view/rows/1").DestroyNow();
  MovePointer(At(0, 20));
  EXPECT_NEAR(scrolled(), 70, 0.01);
}

TEST_F(Scrolling, ABarThatIsSetLaterScrollsAndNonsenseDoesNot) {
  ShowRows(kGrid);
  const Handle<ScrollBar> former = view->verticalBar;
  // The copy replaces a bar that still exists. After a frame only the new one may steer the view,
  // so the 0.5 gives 150 and the old bar's 1 is ignored.
  view->verticalBar = former->object().Instantiate(&Object("list")).RequireComponent<ScrollBar>();
  RunFrames();
  view->verticalBar->SetValue(0.5F);
  former->SetValue(1);
  // Comparisons with NaN are false, so limiting the position to its range would not be enough to
  // stop it.
  view->Move(Vec2(std::nanf("")));
  EXPECT_EQ(scrolled(), 150);

  // Raising the panel by 50 scrolls on by 50, from 150 to 200.
  PanelSpring::Begin(view->panel(), Vec2(view->transform().localPosition()) + Vec2(0, 50), -5);
  RunFrames(2);
  EXPECT_NEAR(scrolled(), 200, 0.01);
}

// The drag of 130 puts the middle of the window at 230, nearest to the centre of row 2 at 250,
// which is centred at a distance of 150. Row 4 would need 350, so the end of the range holds it at
// 300.
TEST_F(Scrolling, AfterADragTheNearestChildSpringsToTheMiddle) {
  ShowRows(kGrid + R"(, {"type": "CentreOnChild"})");
  Get<CentreOnChild>("list/view/rows").onCentre = [this](SceneObject& it) {
    events.push_back(it.name());
  };
  Drag(At(0, -80), At(0, 50));
  Get<PanelSpring>("list/view").onFinished = [this] { events.emplace_back("finished"); };
  RunFor(2);
  EXPECT_NEAR(scrolled(), 150, 0.01);
  Get<CentreOnChild>("list/view/rows").CentreOn(Object("list/view/rows/4"));
  RunFor(2);
  EXPECT_EQ(scrolled(), 300);
  EXPECT_THAT(events, ElementsAre("2", "finished", "4", "finished"));
}

// Five items stand in for a hundred, and item i shows the real indices that leave the remainder i
// when divided by 5.
TEST_F(Scrolling, AWrappedListRecyclesItsItemsWithinItsRange) {
  ShowRows(R"({"type": "WrappedList", "itemSize": 100, "firstIndex": 0, "lastIndex": 99})");
  WrappedList& list = Get<WrappedList>("list/view/rows");
  std::map<int, int> placed;
  list.onItemPlaced = [&](SceneObject& item, int index, int realIndex) {
    EXPECT_EQ(item.transform().localPosition().y, -100 * realIndex);
    placed[realIndex] = index;
  };
  // The middle of the window is now at 390. Item 0, centred at 50, is 340 away and moves on by 500
  // to real index 5, while item 1 is 240 away and stays.
  view->Move({0, 290});
  EXPECT_THAT(std::exchange(placed, {}), ElementsAre(Pair(5, 0)));
  // The range counts all hundred entries: 100 * 100 - 200 = 9800.
  view->verticalBar->SetValue(1);
  EXPECT_EQ(scrolled(), 9800);
  EXPECT_THAT(placed, ElementsAre(Pair(95, 0), Pair(96, 1), Pair(97, 2), Pair(98, 3), Pair(99, 4)));

  // Three entries leave 300 - 200 = 100 to scroll and nothing for item 3 to show.
  list.lastIndex = 2;
  list.Refresh();
  RunFrames();
  EXPECT_EQ(scrolled(), 100);
  EXPECT_FALSE(Object("list/view/rows/3").activeItself());
}

// The callback cuts the items down to three and calls Refresh from inside a refresh. At the end
// item 0 must then hold real index 99, a multiple of 3; with five items it would hold 95.
TEST_F(Scrolling, AWrappedListsCallbackMayTakeItemsAwayAndRefresh) {
  ShowRows(R"({"type": "WrappedList", "itemSize": 100, "firstIndex": 0, "lastIndex": 99})");
  WrappedList& list = Get<WrappedList>("list/view/rows");
  list.onItemPlaced = [&](SceneObject&, int, int) {
    if (list.object().childCount() > 3) list.object().child(3).DestroyNow();
    list.Refresh();
  };
  list.Refresh();
  RunFrames();
  list.onItemPlaced = nullptr;
  view->verticalBar->SetValue(1);
  EXPECT_EQ(Object("list/view/rows/0").transform().localPosition().y, -9900);
}

constexpr const char* kScrollingList = R"(
  {"name": "list", "template": "theme/scroll_view", "children": [
    {"name": "view", "components": [{"type": "ScrollingList", "item": "./row", "itemHeight": 30}],
     "children": [{"name": "row", "template": "theme/list_item", "active": false}]}]})";

// Rows are reused, so each refresh replaces the click handler with one that knows the current
// index. The ten children are the inactive model row and nine rows for the window. With the count
// down to 2, the click at y = 50 must hit nothing.
TEST_F(Scrolling, AScrollingListMakesOnlyTheRowsInView) {
  Show(kScrollingList);
  ScrollingList& list = Get<ScrollingList>("list/view");
  list.onItemRefresh = [this](SceneObject& row, int index) {
    PointerListener::Of(row).onClick = [this, index](SceneObject&) {
      events.push_back(std::to_string(index));
    };
  };
  list.SetCount(50000);
  list.Reveal(40000);
  Click(At(0, -110));
  EXPECT_EQ(list.object().childCount(), 1 + 9);

  list.SetCount(2);
  RunFrames();
  for (const float y : {110.0F, 80.0F, 50.0F}) Click(At(0, y));
  EXPECT_THAT(events, ElementsAre("40000", "0", "1"));
}

// The first row is destroyed within its own refresh and the count rises from 2 to 5 meanwhile. The
// map keeps the latest row of each index, so all five must exist at the end, 30 units apart.
TEST_F(Scrolling, AScrollingListsCallbackMaySetTheCountOrDestroyItsRow) {
  Show(kScrollingList);
  ScrollingList& list = Get<ScrollingList>("list/view");
  std::map<int, Handle<SceneObject>> rows;
  list.onItemRefresh = [&](SceneObject& row, int index) {
    if (rows.empty()) row.DestroyNow();
    rows[index] = row;
    list.SetCount(5);
  };
  list.SetCount(2);
  RunFrames();
  list.onItemRefresh = nullptr;
  ASSERT_EQ(rows.size(), 5U);
  for (const auto& [index, row] : rows) EXPECT_EQ(row->transform().localPosition().y, -30 * index);
}

TEST_F(Scrolling, AScrollingListRefusesToMakeRowsWithoutEnd) {
  Show(kScrollingList);
  ScrollingList& list = Get<ScrollingList>("list/view");
  // A window this high would show some 33 million rows of 30, so the list must throw instead of
  // making them.
  Get<Widget>("list").SetSize({100, 1e9F});
  EXPECT_THROW(list.SetCount(2000000000), Error);
  // A row copied from the list's own parent would contain another such list, and so on without
  // end.
  list.item = Object("list");
  EXPECT_THROW(list.SetCount(1), Error);
}

}  // namespace
}  // namespace test
