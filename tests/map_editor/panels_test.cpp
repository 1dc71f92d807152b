// The tools and their panels, the pop-ups that they open, zooming and scrolling.
#include "map_editor/panels/tag_panel.h"
#include "map_editor/pops/confirm_pop.h"
#include "map_editor/pops/number_pops.h"
#include "map_editor/pops/region_pop.h"
#include "map_editor/puzzle_tags.h"
#include "map_editor/toast.h"
#include "platform/animation/skeleton.h"
#include "platform/base/text.h"
#include "platform/pipeline/line_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_input.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_input.h"
#include "tests/map_editor/editor_fixture.h"

namespace Map {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using MapEditor = EditorTest;

TEST_F(MapEditor, EachLayerIsPaintedListedAndClearedByItself) {
  struct Case {
    const char* button;
    int row;
    int GridData::*field;
    int value;
    const MapEditorView::ItemMap& items;
    Color color;
    Vec2 size;
    size_t rowCount;
    const char* lastRow;
  };
  const Color red{1, 0, 0};
  const Case cases[] = {
      {"landButton",
       1,
       &GridData::Land,
       1,
       view->LandItemDic,
       red.WithAlpha(0.5F),
       {54, 27},
       6,
       "禁飞区"},
      {"regionButton",
       1,
       &GridData::Region,
       1,
       view->RegionItemDic,
       red.WithAlpha(0.8F),
       {60, 30},
       10,  // up to region 9, which the map paints without a table
       "空区域"},
      {"areaButton",
       8,
       &GridData::Area,
       8,
       view->AreaItemDic,
       {0, 1, 1, 0.7F},
       {15, 25},
       13,
       "区域12"},
      {"treasureButton",
       1,
       &GridData::Treasure,
       1,
       view->TreasureItemDic,
       red.WithAlpha(0.7F),
       {25, 15},
       8,
       "区域7"},
      {"puzzleButton",
       8,
       &GridData::Puzzle,
       6,
       view->PuzzleItemDic,
       {0, 1, 1, 0.7F},
       {25, 15},
       12,
       "区域9"},
  };
  // A cell's text holds, split by "_", the painted tags, the terrain, the fixed-point tag, the
  // touch id, x and y, and then any free text. The tags are joined by "|": "a" marks the area, a
  // bare number the region, "t" the treasure and "p" the puzzle. Zero is written as nothing, so an
  // empty cell 4_2 reads "____4_2".
  const std::string offTheLattice = "a2|2|t2|p2_2___-9_-9";
  Open(MapText({"a12|9|t3|p9_4_1__5_0", offTheLattice}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    ASSERT_THAT(RowTexts(), SizeIs(c.rowCount));
    EXPECT_EQ(RowTexts().back(), c.lastRow);
    // Row and stored value are the same except in the puzzle list, where row 8 paints tag 6. That
    // is why the table holds both.
    PickRow(c.row);
    ClickCell({4, 2});
    EXPECT_EQ(Cell(4, 2).*c.field, c.value);
    const Sprite& sprite = c.items.At({4, 2})->RequireComponent<Sprite>();
    EXPECT_THAT(sprite.color(), test::IsColor(c.color));
    EXPECT_EQ(sprite.size(), c.size);

    // Cell 5_0 comes from the file with a tag in each of the five layers, so every clear also has
    // a loaded value to remove, not just the one painted here.
    EXPECT_NE(Cell(5, 0).*c.field, 0);
    Click("cleanButton");
    Answer(true);
    EXPECT_EQ(Cell(4, 2).ToString(), "____4_2");
    // The reference taken before the clear is still used here: clearing makes the layer's sprite
    // transparent and leaves the object in place.
    EXPECT_EQ(sprite.alpha(), 0);
  }
  // Five clears have emptied the area, region, treasure, puzzle and terrain of this cell. The
  // fixed-point tag 1 is left because no case clears that layer.
  EXPECT_EQ(Cell(5, 0).ToString(), "__1__5_0");
  // This cell has tags in all five layers too, yet its whole text must outlast the clears because
  // it lies outside the cells of the map.
  EXPECT_EQ(Cell(-9, -9).ToString(), offTheLattice);
}

TEST_F(MapEditor, EveryClearAllAsksFirst) {
  // Area 1, region 2, treasure 3, puzzle 4, terrain 1, fixed-point tag 5 and touch id 6: each tool
  // in the loop has something to lose, so an unconfirmed clear would show in the text.
  const std::string full = "a1|2|t3|p4_1_5_6_2_0";
  Open(MapText({full}));
  for (const char* tool : {"landButton", "regionButton", "fixedPointButton", "areaButton",
                           "treasureButton", "puzzleButton"}) {
    SCOPED_TRACE(tool);
    Click(tool);
    Click("cleanButton");
    EXPECT_THAT(QuestionText(), HasSubstr("无法撤销"));
    if (IsShown("ConfirmPop")) Answer(false);
    EXPECT_EQ(Cell(2, 0).ToString(), full);
  }
  // The puzzle tool was the last one chosen in the loop, so confirming now takes away "p4" and
  // nothing else.
  Click("cleanButton");
  Answer(true);
  EXPECT_EQ(Cell(2, 0).ToString(), "a1|2|t3_1_5_6_2_0");

  // The way line's points and lines, which took clicks to collect.
  Click("generateLineButton");
  for (const CellKey cell : {CellKey{2, 0}, {4, 0}}) ClickCell(cell);
  Click("generateButton");
  Click("cleanButton");
  EXPECT_THAT(QuestionText(), HasSubstr("无法撤销"));
  if (IsShown("ConfirmPop")) Answer(false);
  // Refusing must leave both points in the list and the one line drawn from them.
  EXPECT_EQ(Rows().childCount(), 2);
  EXPECT_EQ(view->LineContent->childCount(), 1);
  Click("cleanButton");
  Answer(true);
  // Neither count can be negative, so a sum of 0 means that both the rows and the lines are gone.
  EXPECT_EQ(Rows().childCount() + view->LineContent->childCount(), 0);
}

TEST_F(MapEditor, ToolsKeepTheirTagsAndShowTheirLayers) {
  Open(MapText());
  // The terrain tool comes second here so that it is the active one when its layer is hidden
  // below.
  for (const char* tool : {"regionButton", "landButton"}) {
    Click(tool);
    PickRow(3);
  }
  Click("toggle1");
  ClickCell({4, 0});
  EXPECT_EQ(Cell(4, 0).Land, 3) << "a hidden layer is painted all the same";
  EXPECT_FALSE(IsShown("LandParent"));

  // Choosing the terrain tool again shows its layer and resets its brush to 0, so the click wipes
  // the 3 painted above. The region tool still holds its tag 3 and paints it, which gives
  // "3____4_0".
  for (const char* tool : {"landButton", "regionButton"}) {
    Click(tool);
    ClickCell({4, 0});
  }
  EXPECT_EQ(Cell(4, 0).ToString(), "3____4_0") << "only the terrain tool starts again at 0";
  EXPECT_TRUE(IsShown("LandParent") && view->toggle1->value());

  // The drag begins on a real cell and ends outside the map. Neither a new entry in the cell
  // dictionary nor a second region sprite may come of it, and no toast either.
  const size_t cellCount = map().GridDataDictionary.size();
  test::Drag(ScreenPoint({4, 0}), ScreenPoint({20, 15}), 1);
  EXPECT_EQ(map().GridDataDictionary.size(), cellCount);
  EXPECT_THAT(view->RegionItemDic, SizeIs(1)) << "a drag off the map paints nothing";
  EXPECT_EQ(ToastText(), "");
}

TEST_F(MapEditor, TheTerrainListShowsTheKindThatTheBrushPaints) {
  Open(MapText({"_2___2_0"}));
  Click("landButton");
  PickRow(kMountain);
  Click("landButton");
  EXPECT_TRUE(TagRow(Rows().child(0)).toggle().value());
  EXPECT_FALSE(TagRow(Rows().child(kMountain)).toggle().value());
  // Cell 2_0 was loaded as mountain, so reading 0 shows that the brush erased it. Cell 3_0 was
  // empty, so a brush that was still on mountain would show there.
  test::Drag(ScreenPoint({2, 0}), ScreenPoint({3, 0}), 2);
  EXPECT_EQ(Cell(2, 0).Land, 0);
  EXPECT_EQ(Cell(3, 0).Land, 0);
}

TEST_F(MapEditor, WithAnotherMapTheListsShowThatTheEraserIsChosen) {
  for (const char* tool : {"areaButton", "treasureButton", "puzzleButton"}) {
    SCOPED_TRACE(tool);
    Open(MapText());
    Click(tool);
    PickRow(3);
    // Within one map these tools remember their tag, so row 3 would stay marked. Opening a map
    // must drop that choice and mark row 0.
    Open(MapText());
    Click(tool);
    EXPECT_TRUE(TagRow(Rows().child(0)).toggle().value());
    EXPECT_FALSE(TagRow(Rows().child(3)).toggle().value());
  }
}

TEST_F(MapEditor, EveryListMarksTheTagThatTheBrushPaintsHoweverItIsRebuilt) {
  struct Case {
    const char* tool;
    int GridData::*field;
    // Translates a row index to the tag it paints. Only the puzzle list needs a real mapping; the
    // others use the identity.
    int (*tagOfRow)(int);
    bool canAdd;
  };
  const auto same = [](int row) { return row; };
  const Case cases[] = {
      {"landButton", &GridData::Land, same, false},
      {"regionButton", &GridData::Region, same, true},
      {"areaButton", &GridData::Area, same, true},
      {"treasureButton", &GridData::Treasure, same, true},
      {"puzzleButton", &GridData::Puzzle, PuzzleTagOfIndex, true},
  };
  Open(MapText());
  int painted = 0;
  const auto nextCell = [&] {  // a new one each time, in rows across the map
    // In cell coordinates x - y is twice "across" and x + y is twice "up". The first call gives
    // across 1, up 1 and cell 2_0; the tenth starts the next row up with across 1, up 2 and cell
    // 3_1. A fresh cell each time keeps an earlier stroke from passing for a new one.
    const int across = 1 + painted % 9, up = 1 + painted / 9;
    ++painted;
    return CellKey{up + across, up - across};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const auto expectMarkedAndPainted = [&](int row, const char* after) {
      SCOPED_TRACE(after);
      // Exactly one row may be marked. A failure here leaves only this lambda, so the steps after
      // the call still run.
      ASSERT_THAT(MarkedRows(), ElementsAre(row));
      const CellKey cell = nextCell();
      ClickCell(cell);
      EXPECT_EQ(Cell(cell.x, cell.y).*c.field, c.tagOfRow(row));
    };
    Click(c.tool);
    PickRow(3);
    expectMarkedAndPainted(3, "a click on a row");
    const bool resets = c.field == &GridData::Land;  // the terrain tool starts again at 0
    Click(c.tool);
    expectMarkedAndPainted(resets ? 0 : 3, "the tool chosen again");
    PickRow(4);
    int chosen = 4;
    if (c.canAdd) {
      Click("addButton");
      // The new row goes to the end of the list, and the mark has to stay on row 4 and not move to
      // the row just added.
      expectMarkedAndPainted(4, "添加");
      // Choosing the last row and adding once more leaves the chosen row in the middle of the
      // list, with a new one below it. The two frames give the list time to settle before its
      // marks are read.
      chosen = Rows().childCount() - 1;
      PickRow(chosen);
      Click("addButton");
      test::RunFrames(2);
      expectMarkedAndPainted(chosen, "添加 below the row chosen");
    }
    Click("workButton");
    Click(c.tool);
    expectMarkedAndPainted(resets ? 0 : chosen, "another tool in between");
  }

  // The loop above has painted many cells, so the map is saved before another one takes its place.
  SaveAs("5");
  Open(MapText());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    Click(c.tool);
    EXPECT_THAT(MarkedRows(), ElementsAre(0)) << "another map starts with the eraser";
    ClickCell({2, 0});
    EXPECT_EQ(Cell(2, 0).*c.field, 0);
  }
}

TEST_F(MapEditor, AddingRowsScrollsToTheLast) {
  // Treasure 20 makes the list run from row 0 to row 20, so the row added is number 21, far below
  // the first ones.
  Open(MapText({"t20____5_0"}));
  Click("treasureButton");
  Click("addButton");
  test::RunFrames(2);
  PickRow(21);
  ClickCell({4, 0});
  EXPECT_EQ(Cell(4, 0).Treasure, 21);
}

TEST_F(MapEditor, RegionsAreNamedAfterWhatTheyRefresh) {
  // Rows run up to the highest numbered region, here 8, and the key "x" gets none. Kinds with a
  // count of 0 are left out of the name. Region 2 has only kind 5 and shows its count, 4. Region 3
  // has kinds 0 and 2 and lists them by kind, not in the order of the file.
  Open(WithRegions(MapText(), R"({"1":{"RefreshCount":{"0":2,"1":0}},
      "2":{"RefreshCount":{"0":0,"1":0,"2":0,"3":0,"4":0,"5":4}},
      "3":{"RefreshCount":{"2":1,"1":0,"0":1}}, "8":{}, "x":{}})"));
  Click("regionButton");
  EXPECT_THAT(RowTexts(), ElementsAre("删除区域", "怪物", "区域剧情 4", "怪/N", "空区域", "空区域",
                                      "空区域", "空区域", "空区域"));
}

TEST_F(MapEditor, TheRegionPopUpStoresAllOfItsInputsOrNone) {
  Open(WithRegions(MapText(), R"({"1":{"RefreshProbability":{"7":["8_20","9_80"]}},
                                  "2":{"RefreshProbability":{"0":["lone"]}}})"));
  Click("regionButton");
  // The entry "lone" has no "_" to part its id from its probability, so the pop-up refuses to open
  // and quotes the entry.
  Click(Rows().child(2).Require("swatch"));
  EXPECT_THAT(ToastText(), HasSubstr("lone"));
  EXPECT_FALSE(IsShown("RegionPop"));

  Click(Rows().child(1).Require("swatch"));
  const RegionTables before = map().RegionDataDictionary;
  // A valid change made first. It must not reach the tables as long as any other input of the
  // pop-up is refused.
  Fill("kind0/countInput", "3");
  // The list holds two entries, so a refused 21 or -1 puts the 2 back. The toast is closed before
  // each try so that an accepted count can be told by its absence.
  for (const auto& [typed, kept] : {std::pair{"21", "2"}, {"-1", "2"}, {"3", "3"}}) {
    UIManager::Instance().CloseUI<Toast>();
    Fill("kind7/typeCountInput", typed);
    EXPECT_EQ(ValueOf("kind7/typeCountInput"), kept);
    EXPECT_EQ(ToastText(), typed == kept ? "" : "条目数须在 0 到 20 之间");
  }
  // The third entry exists only since the count became 3. Its id may not contain "_", which parts
  // id and probability in the stored text, and the message names the kind and the entry's number.
  const SceneObject& id = Find("kind7/list/view/typeContent").child(2).Require("idInput");
  Fill(id, "1_0");
  Click("sureBtn");
  EXPECT_THAT(ToastText(), HasSubstr("世界玩家3"));
  Fill(id, "10");
  for (const auto& [typed, reason] : {std::pair{"many", "空气墙的刷新数量“many”不是有效的整数"},
                                      {"-3", "空气墙的刷新数量须是 0 或更大的整数，不能是 -3"}}) {
    Fill("kind6/countInput", typed);
    Click("sureBtn");
    EXPECT_EQ(ToastText(), reason);
    EXPECT_EQ(map().RegionDataDictionary, before);
  }

  // With the last bad input mended everything is stored at once. The third entry had an id of 10
  // and no probability, which is stored as "10_".
  Fill("kind6/countInput", "0");
  Click("sureBtn");
  EXPECT_THAT(map().RegionDataDictionary["1"].RefreshProbability["7"],
              ElementsAre("8_20", "9_80", "10_"));
  EXPECT_EQ(RowTexts()[1], "怪物");

  Click(Rows().child(3).Require("swatch"));
  // Region 3 has no table, so both inputs open at "0", which join to "00". Cancelling must not
  // leave an empty table behind.
  EXPECT_EQ(ValueOf("kind0/countInput") + ValueOf("kind7/typeCountInput"), "00");
  Click("cancelBtn");
  EXPECT_FALSE(map().RegionDataDictionary.Find("3"));
}

// As a user changes a number: the old one deleted first, which shows 0, and then the new one.
TEST_F(MapEditor, ChangingTheEntryCountKeepsTheEntriesTyped) {
  Open(MapText());
  Click("regionButton");
  Click(Rows().child(1).Require("swatch"));
  const std::string count = "kind0/typeCountInput";
  const auto entry = [](int row) {
    const SceneObject& entries = Find("kind0/list/view/typeContent");
    return std::pair<const SceneObject&, const SceneObject&>(
        entries.child(row).Require("idInput"), entries.child(row).Require("probabilityInput"));
  };
  // Reads an entry as "id/probability", or as "hidden" where the row still exists but is switched
  // off because the count is lower than its index.
  const auto shown = [&](int row) {
    const auto [id, probability] = entry(row);
    return id.activeInScene() ? id.RequireComponent<TextInput>().value() + "/" +
                                    probability.RequireComponent<TextInput>().value()
                              : "hidden";
  };
  // Emptying the count passes through 0, which hides every entry, so each call also tests that the
  // typed texts come back. The digits go to the input that still has the focus, and must replace
  // the 0 rather than join it as "03".
  const auto retype = [&](const char* number) {
    Fill(count, "");
    EXPECT_EQ(ValueOf(count), "0");
    test::TypeText(number);
    EXPECT_EQ(ValueOf(count), number) << "the 0 shown for the emptied count gives way to it";
  };
  Fill(count, "2");
  for (const auto& [row, id, probability] : {std::tuple{0, "201", "60"}, {1, "202", "40"}}) {
    Fill(entry(row).first, id);
    Fill(entry(row).second, probability);
  }
  retype("3");
  EXPECT_THAT((std::vector{shown(0), shown(1), shown(2)}), ElementsAre("201/60", "202/40", "/"));
  Fill(count, "10");
  // Going from 10 to 1 leaves entry 0 as it was and switches entry 1 off, with 202/40 still typed
  // in it.
  retype("1");
  EXPECT_THAT((std::vector{shown(0), shown(1)}), ElementsAre("201/60", "hidden"));
  Fill(count, "");
  test::TypeText("-");
  EXPECT_EQ(ToastText(), "条目数须在 0 到 20 之间") << "a sign is not dropped without a word";
  test::TypeText("1");
  EXPECT_EQ(ValueOf(count), "1") << "the count put back for the sign gives way as well";
  Click("sureBtn");
  // Only the entries within the count are stored. The hidden 202/40 is left out, and the second
  // opening below proves that it is not kept elsewhere.
  EXPECT_THAT(map().RegionDataDictionary["1"].RefreshProbability["0"], ElementsAre("201_60"));

  Click(Rows().child(1).Require("swatch"));
  Fill(count, "2");
  EXPECT_THAT((std::vector{shown(0), shown(1)}), ElementsAre("201/60", "/"))
      << "what was typed and not stored is gone when the pop-up opens again";
}

TEST_F(MapEditor, ConfirmingARegionsTablesUnchangedChangesNothing) {
  Open(WithRegions(MapText(),
                   R"({"1":{"RefreshCount":{"0":2},"RefreshProbability":{"0":["7_1"]}}})"));
  const RegionTables before = map().RegionDataDictionary;
  Click("regionButton");
  // Region 1 has tables and region 2 has none. Typing 0 for region 2 and confirming must not
  // create a table, or the comparison below would fail.
  for (const int region : {1, 2}) {
    Click(Rows().child(region).Require("swatch"));
    Fill("kind0/countInput", region == 1 ? "2" : "0");  // typed again as it was
    Click("sureBtn");
    EXPECT_FALSE(IsShown("RegionPop"));
  }
  EXPECT_EQ(map().RegionDataDictionary, before);
  Click("createButton");
  EXPECT_TRUE(IsShown("CreatePop")) << "there is nothing to save";
}

// Only the region list is made anew at every opening; it must not lose rows by that.
TEST_F(MapEditor, TheRegionListKeepsTheRowsAddedAndTheRegionsPainted) {
  Open(MapText({"9____2_0"}));
  Click("regionButton");
  EXPECT_EQ(Rows().childCount(), 10) << "region 9 is painted, though it has no table";
  // The two rows added stand for regions with neither a table nor a painted cell, so nothing in
  // the map's data would bring them back when the list is rebuilt.
  for (int i = 0; i < 2; ++i) Click("addButton");
  Click("landButton");
  Click("regionButton");
  EXPECT_EQ(Rows().childCount(), 12);
  EXPECT_EQ(RowTexts().back(), "空区域");
}

TEST_F(MapEditor, TheFixedPointPanelEditsTheSelectedCellOnly) {
  // Cell 4_-2 has fixed-point tag 5, touch id 120 and a text with a line break; cell 5_0 has tag
  // 99 and touch id 7. Edits to the one must leave every part of the other alone.
  Open(MapText({"__5_120_4_-2_two\nlines", "__99_7_5_0"}));
  Click("fixedPointButton");
  ClickCell({4, -2});
  EXPECT_EQ(Find("gridPosLabel").RequireComponent<Label>().text(), "世界位置【4,-2】");
  EXPECT_TRUE(TagRow(Rows().child(5)).toggle().value());
  // With cells of 60 × 30 the middle of a cell lies at ((x - y) × 30, (x + y) × 15), so 4_-2 gives
  // 180 and 30.
  EXPECT_EQ(view->blinkSprite->transform().localPosition(), Vec3(180, 30, 0));
  for (const auto& [typed, reason] :
       {std::pair{"99999999999", "ID“99999999999”超出了整数的范围（-2147483648 到 2147483647）"},
        {"abc", "ID“abc”不是有效的整数"},
        {"-3", "ID须是 0 或更大的整数，不能是 -3"}}) {
    UIManager::Instance().CloseUI<Toast>();
    Fill("idInput", typed);
    EXPECT_THAT(ToastText(), HasSubstr(reason));
    EXPECT_EQ(Cell(4, -2).TouchId, 120);
  }
  // Selecting another cell turns the id input over to it. Emptying the id then removes the 7 from
  // 5_0 and keeps its tag 99.
  ClickCell({5, 0});
  Fill("idInput", "");
  EXPECT_EQ(ValueOf("idInput"), "0");
  EXPECT_EQ(Cell(5, 0).ToString(), "__99__5_0");
  test::TypeText("12");
  EXPECT_EQ(ValueOf("idInput"), "12") << "the 0 shown for the emptied id gives way to it";
  EXPECT_EQ(Cell(5, 0).TouchId, 12);
  EXPECT_EQ(Cell(4, -2).ToString(), "__5_120_4_-2_two\nlines");

  // Clearing this layer takes the tag and the touch id together but keeps the free text, line
  // break included.
  Click("cleanButton");
  Answer(true);
  EXPECT_EQ(Cell(4, -2).ToString(), "____4_-2_two\nlines");
  EXPECT_EQ(view->FixItemDic.At({4, -2})->RequireComponent<Sprite>().alpha(), 0);
}

TEST_F(MapEditor, WayLinesFollowTheRowsAndEndWithTheTool) {
  Open(MapText());
  Click("generateLineButton");
  for (const CellKey cell : {CellKey{2, 0}, {9, 1}, {4, 0}, {4, 1}}) ClickCell(cell);
  // Takes the second point, 9_1, out of the list again, which leaves 2_0, 4_0 and 4_1.
  Click(Rows().child(1).child(1));
  Fill("loadInput", "1");
  Click("loadButton");
  for (int i = 0; i < 2; ++i) Click("generateButton");
  ASSERT_EQ(view->LineContent->childCount(), 2);
  const Handle line = view->LineContent->child(1).GetComponent<engine::LineRenderer>();
  // Each leg between two rows brings both of its ends: 2_0, 3_0 and 4_0 for the first, 4_0 and 4_1
  // for the second. The turning point is therefore there twice.
  EXPECT_THAT(line->points, ElementsAre(Vec3(60, 30, 0), Vec3(90, 45, 0), Vec3(120, 60, 0),
                                        Vec3(120, 60, 0), Vec3(90, 75, 0)));
  // The map's corner is at 200, 30 on the screen, and 75, 37 lies halfway along the first step,
  // from 60, 30 to 90, 45.
  EXPECT_THAT(test::ScreenColor(200 + 75, 30 + 37), test::IsColor({0.94F, 0.19F, 0.17F}));

  // The first is not written as a cell, the second names a cell beyond the map. Both are quoted in
  // the toast, and the lines already drawn must survive, as the live handle below confirms.
  for (const char* bad : {"4,0", "400_0"}) {
    Fill(Rows().child(0).child(0), bad);
    Click("generateButton");
    EXPECT_THAT(ToastText(), HasSubstr(bad));
  }
  for (const auto& [id, logged] : {std::pair{"404", "not exit 404"}, {"x", "x is Not Int"}}) {
    Fill("loadInput", id);
    Click("loadButton");
    EXPECT_EQ(test::CountLogged(logged), 1);
  }
  EXPECT_TRUE(line);
  EXPECT_EQ(view->LineContent->childCount(), 2);

  Click("workButton");
  Click("generateLineButton");
  EXPECT_EQ(view->LineContent->childCount() + Rows().childCount(), 0);
}

TEST_F(MapEditor, TheWalkerTurnsKeepsItsPaceAndStopsBesideAMountain) {
  Open(MapText({"_2___6_0"}));
  Click("workButton");
  MapPlayer& walker = *view->mapPlayer;
  const auto position = [&] { return Vec2(walker.transform().localPosition()); };
  ClickCell({6, 0});
  EXPECT_EQ(walker._playerAnima->Current(0)->animation(), "walk/walk_1");
  // After 1.8 seconds the walker stands in the middle of 5_0, at 150, 75. The cell clicked, 6_0,
  // is a mountain with its middle at 180, 90, and is not entered.
  for (int step = 0; step < 6; ++step) test::Skip(0.3);
  EXPECT_EQ(position(), Vec2(150, 75));
  EXPECT_EQ(walker._yingziAnima->Current(0)->animation(), "walk/walk_1_1");

  // The target is 260 pixels straight up. One second of walking covers 130 of them, and the new
  // direction calls for the other walking animation.
  walker.PlayMoveAnimation({{150, 335}}, nullptr);
  for (int step = 0; step < 4; ++step) test::Skip(0.25);
  EXPECT_NEAR(position().y, 75 + 130, 0.01);
  EXPECT_EQ(walker._playerAnima->Current(0)->animation(), "walk/walk_2");

  // The grip is 20 pixels above the walker's own position so that the press lands on the figure.
  // Dragged, it moves about 1.7 times as far as the pointer.
  const Vec2 grip = view->bgTexture->LocalToScreen(position() + Vec2(0, 20));
  test::Drag(grip, grip + Vec2(0, 200));
  EXPECT_NEAR(position().y, 205 + 200 * 1.7, 10);
  // Cell 4_0 is on the map, so the toast concerns the walker, which the drag has carried off it.
  ClickCell({4, 0});
  EXPECT_THAT(ToastText(), HasSubstr("不在地图上"));
}

TEST_F(MapEditor, ZoomScrollAndTheReadOutAgreeOnWhereTheMapIs) {
  test::MovePointer({230, 75});
  EXPECT_EQ(view->posLabel->text(), "");
  Open(MapText({}, {0, 1, 60, 30, 1200, 900}));
  test::MovePointer({230, 75});
  // The pointer is 30, 45 from the map's corner at 200, 30. Cell 2_1 has its middle there: (2 - 1)
  // × 30 = 30 and (2 + 1) × 15 = 45.
  EXPECT_EQ(view->posLabel->text(), "世界位置：2,1\n中心位置：30,45\n方格位置：1,1");

  for (int i = 0; i < 23; ++i) test::TurnWheel(1);
  EXPECT_NEAR(view->bgTextureScale, 2.05, 1e-4);
  const engine::Rect thumb = view->horizontalScrollBar->thumb->screenRect();
  // Both bars go to their ends, which brings the far corner of the enlarged map to the corner of
  // the view.
  test::Drag(thumb.center(), thumb.center() + Vec2(700, 0));
  view->verticalScrollBar->SetValue(0);
  EXPECT_LT(glm::distance(view->bgTexture->screenRect().max(), Vec2(970, 720)), 0.01);

  Click("landButton");
  PickRow(kRiver);
  // The middle of 45_9 is at 1080, 810 on a map of 1200 × 900. That is 120 and 90 from the far
  // corner, or 246 and about 185 on the screen at scale 2.05, so the click hits only if scrolling
  // and zoom agree.
  ClickCell({45, 9});
  EXPECT_EQ(Cell(45, 9).Land, kRiver);
  // This also leaves the pointer over the list, which the wheel check that follows depends on.
  PickRow(kPlain);
  test::TurnWheel(-1);
  EXPECT_NEAR(view->bgTextureScale, 2.05, 1e-4) << "over a list the wheel is the list's";
  test::MovePointer({500, 300});
  for (int i = 0; i < 39; ++i) test::TurnWheel(-1);
  EXPECT_NEAR(view->bgTextureScale, 0.2, 1e-4);
}

TEST_F(MapEditor, GridLinesFollowCellsOfOddWidth) {
  WritePicture("elsewhere/7.png", 760, 200);
  Open(MapText({}, {1, 1, 61, 30, 0, 0}));
  Click("showGridButton");
  // The right corner of the twelfth cell of a row, where two lines cross, and that cell's middle.
  EXPECT_LT(test::ScreenColor(200 + 701, 30 + 60).b, 0.9);
  // Cells 61 wide put this middle at 11 × 61 = 671 and the right corner at 701.5. With the half
  // width cut to 30 the corner would have drifted to 690, so the crossing is looked for far from
  // the map's edge.
  EXPECT_EQ(test::ScreenColor(200 + 671, 30 + 60).b, 1);
  Click("showGridButton");
  EXPECT_EQ(test::ScreenColor(200 + 701, 30 + 60).b, 1);
}

TEST_F(MapEditor, PanelsOpenAndCloseByLayer) {
  UIManager& ui = UIManager::Instance();
  ui.OpenUI<RegionPop>(1);
  // Opening a pop-up that is already open returns it as it stands, still showing region 1.
  EXPECT_EQ(ui.OpenUI<RegionPop>(2).titleLabel->text(), "区域1");
  ShowToast("first");
  for (int i = 0; i < 8; ++i) test::Skip(0.3);
  ShowToast("second");
  // Opening the editor's own panel closes the pop-ups above it but leaves the toast alone.
  ui.OpenUI<MapEditorView>();
  EXPECT_FALSE(IsShown("RegionPop"));
  for (int i = 0; i < 8; ++i) test::Skip(0.3);
  // By now 4.8 seconds have passed since the first toast but only 2.4 since the second, whose time
  // must count from its own start. Another 2.4 seconds end it.
  EXPECT_EQ(ToastText(), "second");
  for (int i = 0; i < 8; ++i) test::Skip(0.3);
  EXPECT_EQ(ToastText(), "");

  ui.OpenUI<AddWallPop>();
  Fill("mainLevelInput", "3");
  Click("sureBtn");
  EXPECT_EQ(ToastText(), "列数须是 0 或更大的整数，不能是 -1");  // as the pop-up opens
  // The valid 3 is not stored by itself: rows and columns are taken together or not at all.
  EXPECT_EQ(map().RowCount, 0);
  UIManager::Instance().CloseUI<Toast>();
  Fill("secondLevelInput", "");
  Click("sureBtn");
  EXPECT_EQ(ToastText(), "请输入宽高数量");
  EXPECT_EQ(map().RowCount, 0);
  Fill("secondLevelInput", "4");
  Click("sureBtn");
  EXPECT_EQ(std::pair(map().RowCount, map().ColCount), std::pair(3, 4));

  ui.CloseUI("Nothing");
  EXPECT_EQ(test::CountLogged("NO UI Nothing"), 1);
  EXPECT_EQ(ui.GetViewSize(), Vec2(1280, 720));
  // A second object with the name of a pop-up, placed in the toast's layer, must make Init fail
  // with an error that names it.
  SceneObject::Create("SavePop", &*ui.mToastTrans);
  EXPECT_THAT(test::ErrorOf([&] { ui.Init(); }), HasSubstr("SavePop"));
}

TEST_F(MapEditor, AQuestionTakesItsStepOnlyWhenConfirmedAndStandsInFront) {
  std::vector<std::string> taken;
  // The step is captured by value because the parameter is gone by the time the button is clicked.
  const auto ask = [&](const std::string& step) {
    AskThen({.text = step + "？", .sureText = step, .onSure = [&taken, step] {
               taken.push_back(step);
               UIManager::Instance().OpenUI<AddWallPop>();
             }});
  };
  UIManager::Instance().OpenUI<SavePop>();
  ask("a");
  Click("ConfirmPop/body/cancelBtn");
  // Asking again before an answer replaces the open question. Only the last one counts, so b's
  // step never runs.
  ask("b");
  ask("c");
  EXPECT_EQ(Find("ConfirmPop/body/question").RequireComponent<Label>().text(), "c？");
  EXPECT_EQ(Find("ConfirmPop/body/sureBtn/label").RequireComponent<Label>().text(), "c");
  Click("ConfirmPop/body/sureBtn");
  EXPECT_THAT(taken, ElementsAre("c"));
  EXPECT_FALSE(IsShown("ConfirmPop"));
  EXPECT_TRUE(IsShown("SavePop") && IsShown("AddWallPop")) << "the step may open a pop-up";
}

// The end of a question is often what the answer turns on, as in 替换's word on the picture.
TEST_F(MapEditor, AQuestionShowsWholeAboveItsButtons) {
  const std::string longest =
      "关卡 2147483647 已有地图，替换它吗？\n底图仍用它原有的 2147483647.png（16384 × 16384，"
      "会拉伸到 1000000 × 1000000），不复制所选的图片。";
  float shortHeight = 0;
  // The short text comes again after the long one to show that the card, once grown, shrinks back
  // to its first height.
  for (const std::string& text : {std::string("丢弃？"), longest, std::string("丢弃？")}) {
    SCOPED_TRACE(text);
    AskThen({.text = text});
    Label& question = Find("ConfirmPop/body/question").RequireComponent<Label>();
    // Joins the text of the laid-out lines. Any character lost to clipping would be missing here;
    // only the line breaks may differ.
    std::u32string shown;
    for (const auto& line : question.layout().lines())
      shown += question.layout().text().substr(line.range.begin, line.range.size());
    EXPECT_EQ(engine::EncodeUtf8(shown), engine::ReplaceAll(text, "\n", ""));
    const engine::Rect words = question.screenRect();
    // The y axis points up, so the lower edge of the words must be above the upper edge of both
    // buttons.
    for (const char* button : {"ConfirmPop/body/sureBtn", "ConfirmPop/body/cancelBtn"})
      EXPECT_GT(words.min().y, Find(button).RequireComponent<Widget>().screenRect().max().y);
    const engine::Rect card = Find("ConfirmPop/body").RequireComponent<Widget>().screenRect();
    EXPECT_GT(words.min().y, card.min().y);
    EXPECT_LT(words.max().y, card.max().y);
    if (shortHeight == 0) shortHeight = card.height;
    if (text == longest) {
      EXPECT_GT(card.height, shortHeight);
    } else {
      EXPECT_EQ(card.height, shortHeight) << "a short question keeps the card as it was made";
    }
    Click("ConfirmPop/body/cancelBtn");
  }
}

TEST_F(MapEditor, TheSecondClickOfADoubleClickOnAPopUpsButtonPaintsNothing) {
  struct Case {
    const char* button;
    std::function<void()> open;
  };
  const auto choose = [](const char* tool, int row) {
    Click(tool);
    PickRow(row);
  };
  const Case cases[] = {
      {"SavePop/body/sureBtn",
       [&] {
         choose("landButton", kMountain);
         UIManager::Instance().OpenUI<SavePop>();
         Fill("mainLevelInput", "5");
       }},
      {"SavePop/body/cancelBtn",
       [&] {
         choose("landButton", kMountain);
         UIManager::Instance().OpenUI<SavePop>();
       }},
      {"ConfirmPop/body/cancelBtn",
       [&] {
         choose("treasureButton", 1);
         Click("cleanButton");
       }},
      {"ConfirmPop/body/sureBtn",
       [&] {
         choose("puzzleButton", 1);
         Click("cleanButton");
       }},
  };
  Open(MapText({}, {0, 1, 60, 30, 1200, 900}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    c.open();
    const std::string popUp = std::string(c.button).substr(0, std::string(c.button).find('/'));
    const Vec2 button = Find(c.button).RequireComponent<Widget>().screenRect().center();
    // The pop-up itself is passed over in this lookup. Only if the map is what lies beneath the
    // button could a later click paint, so without this the test would prove nothing.
    ASSERT_EQ(engine::WidgetInput::ObjectAt(button, &Find(popUp)), &view->bgTexture->object())
        << "the button lies over the map";
    // None of the four buttons changes a cell: the layers being cleared are empty and saving only
    // writes. Any difference from this copy was therefore painted by a click that went through.
    const auto cells = map().ToMapSaveData().GridDataList;
    for (int click = 0; click < 5; ++click) test::Click(button);
    EXPECT_FALSE(IsShown(popUp));
    std::vector<std::string> painted;
    for (size_t i = 0; const std::string& cell : map().ToMapSaveData().GridDataList)
      if (cell != cells.at(i++)) painted.push_back(cell);
    EXPECT_THAT(painted, testing::IsEmpty());
    // Lets the run of clicks lapse, so that the next case starts with a first click.
    test::Skip(0.5);
  }
}

TEST_F(MapEditor, TheManagerWaitsAndLoadsPictures) {
  std::vector<int> heard;
  const auto hearWidth = [&](std::shared_ptr<Texture2D> texture) {
    heard.push_back(texture->width());
  };
  UIManager::Instance().Wait(1, [&] { heard.push_back(0); });
  // A picture that cannot be loaded never calls back, so the list holds just the width 5 at first.
  // The wait of one second adds its 0 only after 1.2 seconds have been skipped in all.
  UIManager::Instance().DownloadTexture(test::TempPath("missing.png"), hearWidth);
  UIManager::Instance().DownloadTexture(WritePicture("a.png", 5, 3), hearWidth);
  test::Skip(0.3);
  EXPECT_THAT(heard, ElementsAre(5));
  for (int i = 0; i < 3; ++i) test::Skip(0.3);
  EXPECT_THAT(heard, ElementsAre(5, 0));
}

}  // namespace
}  // namespace Map
