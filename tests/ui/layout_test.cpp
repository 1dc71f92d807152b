/*
 * Checks where widgets end up and how text is broken, with numbers that can be worked out by hand
 * for a 400 by 300 window. Screen rectangles are measured from the lower left corner with y
 * pointing up, whereas layouts fill from the top down. Most tests change a property, run frames
 * where the result needs them, and compare positions; the text layout and the spatial index are
 * also tested without a scene. The tween tests at the end run for set times and look at values on
 * the way.
 */
#include "platform/base/text.h"
#include "platform/scene/random.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "platform/ui/spatial_index.h"
#include "platform/ui/widget_tween.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using Layout = WidgetTest;

TEST_F(Layout, TheRootScalesTheScreenInThreeWays) {
  Show(R"({"name": "a", "template": "box"})");
  WidgetRoot& root = *WidgetRoot::all().front();
  root.designSize = {800, 150};
  // Pixels takes the window as it is. FixedHeight keeps 150 and derives 150 * 400 / 300 = 200. Fit
  // needs room for 800 by 150, so the smaller of 400/800 and 300/150 applies: 400 / 0.5 = 800 and
  // 300 / 0.5 = 600.
  const std::pair<Scaling, Vec2> cases[] = {{Scaling::Pixels, {400, 300}},
                                            {Scaling::FixedHeight, {200, 150}},
                                            {Scaling::Fit, {800, 600}}};
  for (const auto& [scaling, size] : cases) {
    root.scaling = scaling;
    RunFrames();
    EXPECT_EQ(root.size(), size);
    // Whatever the scaling, the root's full height spans 2 world units.
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 2 / size.y);
    EXPECT_NEAR(Get<Widget>("a").screenRect().width, 100 * 400 / size.x, 0.01);
  }
}

TEST_F(Layout, AnchorsFollowTheWindowThroughPlainObjects) {
  Show(R"({"name": "bar", "components": [
            {"type": "Widget", "size": [0, 40], "pivot": [0, 1],
             "anchor": {"left": 10, "right": 30, "top": 5}}],
           "children": [{"name": "group", "children": [
             {"name": "end", "components": [
               {"type": "Widget", "size": [20, 10], "anchor": {"right": 4, "y": 3}}]},
             {"name": "inset", "components": [
               {"type": "Widget", "anchor": {"fill": 2, "left": 50}}]}]}]})");
  // The width is 400 - 10 - 30 = 360 and the lower edge 300 - 5 - 40 = 255.
  EXPECT_TRUE(Near(Get<Widget>("bar").screenRect(), {10, 255, 360, 40}));

  Window::SetSize(600, 200);
  RunFrames(2);
  EXPECT_TRUE(Near(Get<Widget>("bar").screenRect(), {10, 155, 560, 40}));
  // The group has no widget, so the anchor looks past it to the bar, whose right edge is at 570:
  // 570 - 4 - 20 = 546. The y anchor counts from the centre: 175 + 3, less half the height of 10,
  // is 173.
  EXPECT_TRUE(Near(Get<Widget>("bar/group/end").screenRect(), {546, 173, 20, 10}));
  // The given left of 50 wins over fill, which still sets the other three sides to 2.
  EXPECT_TRUE(Near(Get<Widget>("bar/group/inset").screenRect(), {60, 157, 508, 36}));

  Object("bar/group/inset").SetParent(Object("bar").parent());
  // Under its new parent the same anchor is measured from the whole window, with no frame run in
  // between.
  EXPECT_TRUE(Near(Get<Widget>("inset").screenRect(), {50, 2, 548, 196}));
}

TEST_F(Layout, AGridSkipsHiddenChildrenAndClosesTheGapOfDestroyedOnes) {
  Show(
      R"({"name": "grid", "components": [{"type": "GridLayout", "cellSize": [50, 20], "columns": 2}],
           "children": [{"name": "a"}, {"name": "hidden", "active": false}, {"name": "b"},
                        {"name": "c"}]})");
  // The hidden child takes no cell, so b is second in the first row and c opens the next one, 20
  // lower.
  EXPECT_EQ(Object("grid/b").transform().localPosition(), Vec3(50, 0, 0));
  EXPECT_EQ(Object("grid/c").transform().localPosition(), Vec3(0, -20, 0));

  Object("grid/a").Destroy();
  // Laid out before a frame has run since Destroy; the destroyed child must not keep its cell.
  Get<GridLayout>("grid").LayOut();
  RunFrames();
  EXPECT_EQ(Object("grid/c").transform().localPosition(), Vec3(50, 0, 0));
}

TEST_F(Layout, ATablePacksChildrenByTheirBounds) {
  Show(
      R"({"name": "table", "components": [{"type": "TableLayout", "columns": 2, "padding": [4, 6]}],
           "children": [
             {"name": "a", "components": [{"type": "Widget", "size": [30, 10]}]},
             {"name": "b", "template": "box", "scale": [0.2, 0.2, 1]},
             {"name": "c", "children": [{"name": "inner", "template": "box", "position": [7, 9]}]}]})");
  EXPECT_TRUE(Near(Get<Widget>("table/a").screenRect(), {200, 140, 30, 10}));
  // The first column is as wide as c's 100, not a's 30, and the padding of 4 comes between
  // columns: 200 + 100 + 4 = 304. The scaled box counts as 20 by 20.
  EXPECT_TRUE(Near(Get<Widget>("table/b").screenRect(), {304, 130, 20, 20}));
  // The offset (7, 9) of the inner box is evened out, since c is placed by its bounds. Its top is
  // at 150 - 20 - 6 = 124, below the first row and the padding.
  EXPECT_TRUE(Near(Get<Widget>("table/c/inner").screenRect(), {200, 24, 100, 100}));
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.lines())
    lines.push_back(EncodeUtf8(layout.text().substr(line.range.begin, line.range.size())));
  return lines;
}

TEST(TextLayout, BreaksChineseAnywhereLatinBetweenWordsAndKeepsPunctuationAttached) {
  // A Chinese character is as wide as the font size.
  const auto wrap = [](const char32_t* text, float width) { return Lines({text, 10, width}); };
  EXPECT_THAT(wrap(U"一二三四五", 30), ElementsAre("一二三", "四五"));
  // Three characters fit, but a comma may not begin a line, so the character before it moves down
  // too. In the next case an opening bracket may not end one.
  EXPECT_THAT(wrap(U"一二三，四", 30), ElementsAre("一二", "三，四"));
  EXPECT_THAT(wrap(U"一二（三）", 30), ElementsAre("一二", "（三）"));
  EXPECT_THAT(wrap(U"one three two", 50), ElementsAre("one three ", "two"));
  // A final line break opens one more empty line.
  EXPECT_THAT(wrap(U"a\n\nb\n", 50), ElementsAre("a", "", "b", ""));
  // Even with no room, each line takes one character, so breaking always moves on.
  EXPECT_THAT(wrap(U"abc", 0), ElementsAre("a", "b", "c"));
}

TEST_F(Layout, ALabelDealsWithLongTextAsItsOverflowSays) {
  Show(R"({"name": "text", "components": [
            {"type": "Label", "text": "一二三四五六七八九十", "fontSize": 10, "size": [40, 26]}]})");
  Label& label = Get<Label>("text");
  // A line is 13 high, so two lines of four fit into 40 by 26.
  EXPECT_THAT(Lines(label.layout()), ElementsAre("一二三四", "五六七…"));
  label.SetOverflow(Overflow::Ellipsis);
  EXPECT_THAT(Lines(label.layout()), ElementsAre("一二三…"));
  label.SetOverflow(Overflow::Shrink);
  // Ten characters fit in two lines of five once each is at most 40 / 5 = 8 wide.
  EXPECT_THAT(Lines(label.layout()), ElementsAre("一二三四五", "六七八九十"));
  // The growing modes change the label's own size, so they come last; the cases above rely on 40
  // by 26. Here three lines give 3 * 13 = 39.
  label.SetOverflow(Overflow::GrowHeight);
  EXPECT_EQ(label.size(), Vec2(40, 39));
  label.SetOverflow(Overflow::GrowBoth);
  EXPECT_EQ(label.size(), Vec2(100, 13));
}

TEST_F(Layout, LinkMarkUpIsHiddenOnlyWhenAskedForAndComplete) {
  Show(R"({"name": "text", "components": [{"type": "Label", "overflow": "GrowBoth"}]})");
  Label& label = Get<Label>("text");
  label.SetText("see [url=http://a]this[/url]!");
  EXPECT_THAT(Lines(label.layout()), ElementsAre(label.text()));
  label.SetMarkUp(true);
  const std::pair<const char*, const char*> cases[] = {
      {"see [url=http://a]this[/url]!", "see this!"},
      {"[url=a]open", "open"},
      {"[url=broken", "[url=broken"}};
  for (const auto& [text, shown] : cases) {
    label.SetText(text);
    EXPECT_THAT(Lines(label.layout()), ElementsAre(shown));
    EXPECT_EQ(label.text(), text);
  }
}

TEST(SpatialIndex, FindsWhatASearchOfEverythingFinds) {
  const auto anyRect = [] {
    // The exponent is random, not the size, so tiny rectangles come up as often as ones far larger
    // than the whole area of positions.
    const float scale = std::pow(10.0F, Random::Range(0.0F, 4.5F));
    return Rect{Random::Range(-3000.0F, 3000.0F), Random::Range(-3000.0F, 3000.0F),
                Random::Range(0.0F, scale), Random::Range(0.0F, scale)};
  };
  struct Member {
    Widget widget;
    Rect bounds;
    SpatialIndex::Entry entry = 0;
  };
  SpatialIndex index;
  // Created at full size, as the index hands back widget pointers, which would dangle if the
  // vector grew.
  std::vector<Member> members(500);
  for (Member& member : members) member.entry = index.Add(member.widget, member.bounds = anyRect());
  for (Member& moved : members) {
    index.Remove(moved.entry);
    // Adding again gives a new entry, which must replace the old one for later removal.
    moved.entry = index.Add(moved.widget, moved.bounds = anyRect());
    const Rect area = anyRect();
    std::vector<Widget*> expected;
    for (Member& member : members)
      if (Overlap(member.bounds, area)) expected.push_back(&member.widget);
    std::vector<Widget*> found = index.Find(area);
    // The expected pointers are in address order because they come from one vector; the index
    // promises no order, so its result is sorted to match. A widget found twice would also fail.
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, expected);
  }
}

TEST_F(Layout, APositionTweenEndsExactlyAndCanBeRestartedByItsHandler) {
  Show(R"({"name": "a", "components": [
            {"type": "PositionTween", "from": [0, 0], "to": [100, 0], "duration": 1}]})");
  PositionTween& tween = Get<PositionTween>("a");
  int finished = 0;
  tween.onFinished.Connect(tween, [&] {
    // Without this return the handler would restart the tween for ever.
    if (++finished > 1) return;
    // The old target becomes the new start, so the second run goes on from (100, 0).
    tween.from = std::exchange(tween.to, Vec3(100, 33.3F, 0));
    tween.Rewind();
    tween.Play();
  });
  tween.Play();
  RunFor(0.5);
  EXPECT_NEAR(Object("a").transform().localPosition().x, 50, 2);
  RunFor(2);
  // Compared exactly: the tween must end on the target itself and not on a sum of rounded steps.
  EXPECT_EQ(Object("a").transform().localPosition(), Vec3(100, 33.3F, 0));
  EXPECT_EQ(finished, 2);
}

TEST_F(Layout, AnAlphaTweenWaitsAndThenFadesAPanelOrTheWidgetsBelow) {
  Show(R"({"name": "group", "children": [
            {"name": "loose", "template": "box"},
            {"name": "panel", "components": [{"type": "Panel"}],
             "children": [{"name": "held", "template": "box"}]}]})");
  AlphaTween::Begin(Object("group"), 1, 0, 0.5F);
  RunFor(0.4);
  EXPECT_EQ(Get<Widget>("group/loose").alpha(), 1);
  RunFor(0.6);
  // One second has passed, of which 0.5 was delay, so half of the one-second fade is done.
  EXPECT_NEAR(Get<Widget>("group/loose").alpha(), 0.5, 0.03);
  EXPECT_NEAR(Get<Widget>("group/panel").alpha(), 0.5, 0.03);
  // The panel's alpha already covers what it holds; fading the box as well would dim it twice.
  EXPECT_EQ(Get<Widget>("group/panel/held").alpha(), 1);
}

}  // namespace
}  // namespace test
