// A designer's whole job, and what becomes of maps and files when something goes wrong.
#include "platform/base/files.h"

#include <filesystem>

#include "framework/dialogs/zenity_dialogs.h"
#include "map/map_files.h"
#include "map_editor/toast.h"
#include "platform/base/application.h"
#include "platform/pipeline/line_renderer.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/toggle.h"
#include "tests/map_editor/editor_fixture.h"

namespace Map {
namespace {

using engine::Pixel;
using engine::ReadText;
using testing::ElementsAre;
using testing::HasSubstr;
using MapEditor = EditorTest;

constexpr Pixel kSolidMountain{204, 255, 0, 255}, kSolidRiver{0, 255, 102, 255};

TEST_F(MapEditor, ADesignerMakesSavesReopensAndCapturesAMap) {
  EXPECT_FALSE(IsShown("landButton"));
  const std::string picture = WritePicture("art/底图.png", 170, 80);
  Click("createButton");
  dialogs.Answer(picture);
  Click("bgSelectBtn");
  Click("sureBtn");
  EXPECT_THAT(test::ScreenColor(200 + 160, 30 + 70), test::IsColor({0, 0, 1, 1}));

  Click("landButton");
  PickRow(kMountain);
  // The drag also crosses cell (2, 0), which leaves a wall of three mountains at (2, 1), (2, 0)
  // and (2, -1).
  test::Drag(ScreenPoint({2, 1}), ScreenPoint({2, -1}), 2);
  PickRow(kForest);
  ClickCell({4, -1});
  for (const auto& [tool, row] : {std::pair{"areaButton", 3},
                                  {"treasureButton", 2},
                                  {"puzzleButton", 1},
                                  {"regionButton", 5}}) {
    Click(tool);
    PickRow(row);
    // All four layers go onto one cell, whose saved entry then begins with a3|5|t2|p1001: area 3,
    // region 5, treasure 2 and, from row 1, puzzle 1001.
    ClickCell({4, 0});
  }
  Click(Rows().child(5).Require("swatch"));
  Fill("kind2/countInput", "4");
  Fill("kind2/typeCountInput", "1");
  Fill("idInput", "怪");
  Fill("probabilityInput", "0.5");
  Click("sureBtn");
  EXPECT_EQ(RowTexts()[5], "NPC");

  Click("fixedPointButton");
  ClickCell({4, 0});
  PickRow(4);
  Fill("idInput", "12");
  Fill("extraInput", "宝_😀");

  Click("workButton");
  ClickCell({3, 0});
  // Eight skips, 2.4 in all, let the walk reach cell (3, 0), whose centre is ((3 - 0) * 30, (3 +
  // 0) * 15) = (90, 45).
  for (int step = 0; step < 8; ++step) test::Skip(0.3);
  EXPECT_EQ(view->mapPlayer->transform().localPosition(), Vec3(90, 45, 0));

  Click("generateLineButton");
  for (const CellKey cell : {CellKey{1, 0}, {3, 0}}) ClickCell(cell);
  Click("generateButton");
  // The wall closes the direct way, so the line goes round its end through the centres of cells
  // (1, 0), (1, -1), (2, -2), (3, -1) and (3, 0).
  EXPECT_THAT(view->LineContent->child(0).RequireComponent<engine::LineRenderer>().points,
              ElementsAre(Vec3(30, 15, 0), Vec3(60, 0, 0), Vec3(120, 0, 0), Vec3(120, 30, 0),
                          Vec3(90, 45, 0)));

  SaveAs("12");
  EXPECT_EQ(ToastText(), "保存成功！");
  // The 28 cells run column by column, seven columns of four. The first column has its centres at
  // 0, 30, 60 and 90, one past the map's height of 80, so that the edge is covered. MapID is -1 as
  // the map stands on a picture, not on a template.
  const std::string expected =
      R"({"UseTexture":1,"MapID":-1,"GridWidth":60,"GridHeight":30,"MapWidth":170,"MapHeight":80,)"
      R"("GridDataList":["____0_0","____1_1","____2_2","____3_3",)"
      R"("____1_0","_2___2_1","____3_2","____4_3","____1_-1","_2___2_0","____3_1","____4_2",)"
      R"("_2___2_-1","____3_0","____4_1","____5_2",)"
      R"("____2_-2","____3_-1","a3|5|t2|p1001__4_12_4_0_\u5B9D_\uD83D\uDE00","____5_1",)"
      R"("____3_-2","_1___4_-1","____5_0","____6_1","____3_-3","____4_-2","____5_-1","____6_0"],)"
      R"("RegionDataDictionary":{"5":{"RefreshCount":{"0":0,"1":0,"2":4,"3":0,"4":0,"5":0,"6":0,"7":0},)"
      R"("RefreshProbability":{"0":[],"1":[],"2":["\u602A_0.5"],"3":[],"4":[],"5":[],"6":[],"7":[]}}}})";
  const std::string saved = map().MapDictionary + "12.json";
  EXPECT_EQ(ReadText(saved), expected);
  EXPECT_EQ(ReadText(map().MapDictionary + "12.png"), ReadText(picture));

  // Another map is opened in between, so that what is checked afterwards was read from the file
  // and is not left over in the editor.
  Open(MapText());
  dialogs.Answer(saved);
  Click("openButton");
  EXPECT_EQ(dialogs.questions.back().startFolder, engine::Application::persistentFolder + "/Map/");
  EXPECT_EQ(view->PuzzleItemDic.At({4, 0})->GetComponentInTree<Label>()->text(), "1001");
  engine::WriteText(saved, "stale");  // another program's change, which this save writes over
  Click("leftContent/saveButton");
  EXPECT_EQ(QuestionText(), "关卡 12 的地图已在别处被修改，保存会覆盖那些修改。");
  Answer(true);
  EXPECT_EQ(ReadText(saved), expected);

  const Image snapshot = Capture();
  ASSERT_EQ(std::pair(snapshot.width(), snapshot.height()), std::pair(170, 80));
  // Three of the points are centres of mountains: cell (2, 1) gives ((2 - 1) * 30, (2 + 1) * 15) =
  // (30, 45). (45, 37) lies on the edge between two of them, where no gap may show.
  for (const auto& [x, y] : {std::pair{30, 45}, {45, 37}, {60, 30}, {90, 15}})
    EXPECT_EQ(snapshot.At(x, y), kSolidMountain) << x << "," << y;
  EXPECT_EQ(snapshot.At(150, 45).a, 0) << "the forest does not block";
  EXPECT_EQ(snapshot.At(150, 10).a, 0) << "the picture is left out";
  EXPECT_GT(snapshot.At(120, 60).a, 0) << "the region layer is on";

  // The snapshot has opaque mountains and no forest; afterwards the view must show both in its own
  // way again.
  const Sprite& mountain = view->LandItemDic.At({2, 0})->RequireComponent<Sprite>();
  EXPECT_EQ(mountain.size(), Vec2(53, 26));
  EXPECT_EQ(mountain.alpha(), 0.5F);
  EXPECT_TRUE(view->LandItemDic.At({4, -1})->activeInScene());
  EXPECT_FALSE(view->toggle4->value() || view->toggle6->value() ||
               view->AreaParent->activeItself());
  Click("openFileButton");
  EXPECT_THAT(dialogs.shownFolders, ElementsAre(map().MapDictionary));
}

// The files fail on their JSON, a cell's fields, a repeated cell, a name that is no level number,
// the template or the sizes. The whole map is compared after each one, so a load that stores
// anything before its last check is caught.
TEST_F(MapEditor, AMapThatCannotBeOpenedLeavesTheCurrentOne) {
  Open(MapText({"_2___2_0"}));
  const std::string before = map().ToMapSaveData().ToFileText();
  Click("landButton");
  // A cell needs six fields: "____0_0" splits into four empty ones, 0 and 0, while "___0_0" has
  // only five.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"8.json", "{", "8.json：第 1 行第 2 列：不是有效的 JSON：内容不完整"},
      {"8.json", MapText({"____0_0", "_x___1_0"}),
       "8.json：GridDataList[1]：Land：应为32 位整数，却是\"x\""},
      {"8.json", MapText({"___0_0"}),
       "8.json：GridDataList[0]：应为用“_”连接的 6 段，却是\"___0_0\""},
      {"8.json", MapText({"____1_0", "2____1_0"}), "8.json：GridDataList[1]：“1_0”出现了不止一次"},
      {"town.json", MapText(), "town.json"},
      {"8.json", MapText({}, {0, 404, 60, 30, 600, 300}), "mapPrefab/map_404"},
      {"8.json", MapText({}, {0, 1, 60, 0, 600, 300}), "60×0"},
      {"8.json", MapText({}, {0, 1, 60, 30, -600, 300}), "-600×300"},
      {"8.json", MapText({}, {0, 1, 60, 30, 900000, 900000}), "地图过大"},
  };
  for (const auto& [name, text, reason] : cases) {
    Open(text, name);
    EXPECT_THAT(ToastText(), HasSubstr(reason));
    EXPECT_EQ(map().ToMapSaveData().ToFileText(), before);
  }
  EXPECT_EQ(map().MainLevel, 7);
  EXPECT_FALSE(map().BgFilePath);
  EXPECT_TRUE(IsShown("landContent") && IsShown("mapBase/map_1") && IsShown("LandParent/2_0"));
}

// Inputs keep their values from step to step, so the complaints show the order of the checks.
// Width 39 is out of range from the start, yet step 1 complains of the empty ID and steps 2 and 3
// of the missing map size; the width has its turn in step 4. The 0 typed in step 3 is refused only
// in step 8.
TEST_F(MapEditor, CreatingChecksEveryInputBeforeItStoresAny) {
  Open(MapText());
  const MapHeader before = map();
  Click("createButton");
  const std::tuple<const char*, const char*, const char*> steps[] = {
      {"widthInput", "39", "地图ID不能为空"},
      {"mapIDInput", "x", "地图宽高不得为空"},
      {"mapWidthInput", "0", "地图宽高不得为空"},
      {"mapHeightInput", "600", "方块的宽度不得小于40且不得大于200"},
      {"widthInput", "201", "方块的宽度不得小于40且不得大于200"},
      {"widthInput", "61", "地图ID“x”"},
      {"mapIDInput", "404", "mapPrefab/map_404"},
      {"mapIDInput", "1", "0×600"},
  };
  for (const auto& [input, text, complaint] : steps) {
    Fill(input, text);
    Click("sureBtn");
    EXPECT_THAT(ToastText(), HasSubstr(complaint));
    EXPECT_EQ(MapHeader(map()), before);
  }
  dialogs.Answer(test::WriteTempFile("broken.png", "not a picture"));
  Click("bgSelectBtn");
  Click("sureBtn");
  EXPECT_THAT(ToastText(), HasSubstr("broken.png"));
  EXPECT_EQ(MapHeader(map()), before);

  Click("bgSelectBtn");  // cancelled, which drops the picture
  Fill("mapWidthInput", "1200");
  Click("sureBtn");
  EXPECT_FALSE(IsShown("CreatePop"));
  // The cell height is half the width, rounded down: 61 / 2 = 30. The level stays -1 until a save
  // or a file gives the map one.
  EXPECT_EQ(MapHeader(map()), (MapHeader{0, 1, 61, 30, 1200, 600}));
  EXPECT_EQ(map().MainLevel, -1);
  EXPECT_EQ(view->mapBase->childCount(), 1);
  EXPECT_TRUE(IsShown("obj_fx"));
  EXPECT_FALSE(IsShown("obj_bgyun") || IsShown("obj_yunContent") || IsShown("obj_titleContent"));
}

// The preview is a copy of its own under mapContent, and the editor's map is hidden while it
// shows. Asking for it twice must not stack copies, or one would still be there after the cancel.
TEST_F(MapEditor, APreviewStandsInForTheMapUntilThePopUpCloses) {
  Open(MapText());
  Click("createButton");
  Fill("mapIDInput", "404");
  Click("selectMapBtn");
  EXPECT_THAT(ToastText(), HasSubstr("mapPrefab/map_404"));
  EXPECT_TRUE(IsShown("posScaleContent"));
  Fill("mapIDInput", "1");
  for (int i = 0; i < 2; ++i) Click("selectMapBtn");
  EXPECT_TRUE(IsShown("mapContent/map_1"));
  EXPECT_FALSE(IsShown("posScaleContent") || IsShown("mapBase") || IsShown("obj_fx"));
  Click("cancelBtn");
  EXPECT_FALSE(IsShown("mapContent/map_1"));
  EXPECT_TRUE(IsShown("posScaleContent") && IsShown("mapBase"));
}

// The map was opened from the temporary folder, so the first save asks for a level, and level 7
// leads to a second question because the map folder already has that file. Once saved there, the
// map is saved again without being asked for a level.
TEST_F(MapEditor, AMapFromAnotherFolderNeverSilentlyReplacesTheMapFoldersFile) {
  engine::CreateFolder(map().MapDictionary);
  const std::string own = map().MapDictionary + "7.json";
  engine::WriteText(own, "another map");
  Open(MapText());
  Click("leftContent/saveButton");
  for (const auto& [level, complaint] : {std::pair{"", "请输入地图ID"},
                                         {"-1", "地图ID须是 0 或更大的整数，不能是 -1"},
                                         {"七", "“七”"}}) {
    Fill("mainLevelInput", level);
    Click("sureBtn");
    EXPECT_THAT(ToastText(), HasSubstr(complaint));
  }
  EXPECT_EQ(ReadText(own), "another map");

  Fill("mainLevelInput", "7");
  Click("sureBtn");
  EXPECT_EQ(ReadText(own), "another map");
  Click("ConfirmPop/body/sureBtn");
  EXPECT_THAT(ReadText(own), HasSubstr("GridDataList"));
  Click("leftContent/saveButton");
  EXPECT_FALSE(IsShown("SavePop"));
}

TEST_F(MapEditor, AFailedSaveSaysSoAndKeepsTheFilesAndTheLevel) {
  // Lies beside 7.json under the same name, which is how a map with UseTexture 1 finds its
  // picture.
  const std::string picture = WritePicture("elsewhere/7.jpg", 100, 50);
  Open(MapText({}, {1, 1, 60, 30, 100, 50}));
  EXPECT_EQ(map().MapWidth, 100);
  // A folder with the file's name makes the write fail. The listing must then hold nothing else:
  // no copied 8.jpg and no partly written file.
  engine::CreateFolder(map().MapDictionary + "8.json");
  SaveAs("8");
  EXPECT_THAT(ToastText(), testing::StartsWith("保存失败"));
  EXPECT_THAT(engine::ListFolder(map().MapDictionary), ElementsAre("8.json"));

  EXPECT_EQ(map().MainLevel, 7);
}

TEST_F(MapEditor, AMapIsSavedAndReopenedWithoutThePictureItWasMadeOver) {
  const std::string picture = WritePicture("art/7.png", 170, 80);
  Click("createButton");
  dialogs.Answer(picture);
  Click("bgSelectBtn");
  Click("sureBtn");
  Click("landButton");
  PickRow(kMountain);
  ClickCell({2, 0});
  // The source picture is gone, and level 8 already has a picture. The second fact decides: the
  // toast names 8.png and not the missing source, and the map itself is still saved.
  engine::RemovePath(picture);
  engine::CreateFolder(map().MapDictionary);
  engine::WriteText(map().MapDictionary + "8.png", "the copy of another day");
  SaveAs("8");
  EXPECT_EQ(ToastText(), "保存成功！但底图没有复制：关卡 8 已有底图 8.png，保留原有的");
  EXPECT_EQ(ReadText(map().MapDictionary + "8.png"), "the copy of another day");

  engine::RemovePath(map().MapDictionary + "8.json");  // so that the save asks again
  SaveAs("10");
  EXPECT_THAT(ReadText(map().MapDictionary + "10.json"), HasSubstr("_2___2_0"));
  EXPECT_FALSE(engine::FileExists(map().MapDictionary + "10.png"));
  EXPECT_EQ(ToastText(), "保存成功！但底图没有复制：" + picture + "：无法打开：文件或文件夹不存在");
  EXPECT_EQ(map().MainLevel, 10);

  Open(MapText());
  dialogs.Answer(map().MapDictionary + "10.json");
  Click("openButton");
  // With neither 10.png nor 10.jpg there, the size comes from the file's MapWidth and MapHeight.
  // UseTexture must stay 1 through the next save, or the map would lose its tie to the picture.
  EXPECT_EQ(ToastText(), "找不到底图 10.png（或 .jpg），地图按保存的尺寸打开");
  EXPECT_EQ(map().MainLevel, 10);
  EXPECT_EQ(Cell(2, 0).Land, kMountain);
  EXPECT_EQ(std::pair(map().MapWidth, map().MapHeight), std::pair(170, 80));
  EXPECT_TRUE(IsShown("LandParent/2_0"));
  Click("leftContent/saveButton");
  EXPECT_THAT(ToastText(), HasSubstr("10.png：无法打开"));
  EXPECT_THAT(ReadText(map().MapDictionary + "10.json"), HasSubstr(R"("UseTexture":1)"));
}

TEST_F(MapEditor, UnsavedWorkIsDroppedOnlyWhenTheUserSaysSo) {
  // Region 1 has a count for a single kind. Looking at its tables later must not count as a
  // change, even though the pop-up has more kinds to show than the file holds.
  const std::string other = test::WriteTempFile(
      "elsewhere/8.json", WithRegions(MapText({"_1___2_0"}), R"({"1":{"RefreshCount":{"0":2}}})"));
  Open(MapText());
  Click("landButton");
  PickRow(kMountain);
  ClickCell({2, 0});

  struct Road {
    const char* name;
    std::function<void()> take;
    std::function<bool()> taken;
  };
  // Counted after the Open above, which asked the dialogs itself; the first road is taken only
  // when they are asked once more.
  const size_t asked = dialogs.questions.size();
  const Road roads[] = {
      {"打开", [] { Click("openButton"); }, [&] { return dialogs.questions.size() > asked; }},
      {"新建", [] { Click("createButton"); }, [] { return IsShown("CreatePop"); }},
      {"closing the window", test::CloseWindow, engine::Application::quitRequested},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    road.take();
    EXPECT_THAT(QuestionText(), HasSubstr("未保存"));
    EXPECT_FALSE(road.taken());
    // Without this check a missing question would end the test at the click, before the other
    // roads are tried.
    if (IsShown("ConfirmPop")) Answer(false);
    EXPECT_FALSE(road.taken());
    EXPECT_EQ(Cell(2, 0).Land, kMountain);
  }

  SaveAs("5");
  Click("createButton");
  EXPECT_TRUE(IsShown("CreatePop")) << "saved work needs no question";
  Click("cancelBtn");
  PickRow(kForest);
  ClickCell({3, 0});
  // The path is queued now, but the file is opened only after Answer(true) gives up the unsaved
  // cell (3, 0).
  dialogs.Answer(other);
  Click("openButton");
  Answer(true);
  EXPECT_EQ(map().MainLevel, 8);
  EXPECT_EQ(Cell(2, 0).Land, kForest);

  Click("regionButton");
  Click(Rows().child(1).Require("swatch"));
  Click("cancelBtn");
  Click("createButton");
  EXPECT_TRUE(IsShown("CreatePop")) << "looking at a region's tables changes nothing";
  Click("cancelBtn");

  PickRow(1);
  ClickCell({2, 0});
  test::CloseWindow();
  Answer(true);
  EXPECT_TRUE(engine::Application::quitRequested());
}

// Two editors, or an editor and a version-control update, on one level's file.
TEST_F(MapEditor, ASaveAsksBeforeItWritesOverAChangeMadeElsewhere) {
  // The level is opened from the map folder itself, so a save goes to this file without asking for
  // a level.
  const std::string level30 = MapFilePath(map().MapDictionary, 30);
  engine::CreateFolder(map().MapDictionary);
  engine::WriteText(level30, MapText());
  dialogs.Answer(level30);
  Click("openButton");
  Click("landButton");
  PickRow(kMountain);
  ClickCell({2, 0});
  const std::string theirs = MapText({"_1___3_0"});
  engine::WriteText(level30, theirs);  // the other editor's save

  Click("leftContent/saveButton");
  EXPECT_EQ(QuestionText(), "关卡 30 的地图已在别处被修改，保存会覆盖那些修改。");
  EXPECT_EQ(Find("ConfirmPop/body/sureBtn").GetComponentInTree<Label>()->text(), "覆盖");
  Answer(false);
  EXPECT_EQ(ReadText(level30), theirs);

  Click("leftContent/saveButton");
  Answer(true);
  EXPECT_EQ(ToastText(), "保存成功！");
  EXPECT_THAT(ReadText(level30), HasSubstr("_2___2_0"));
  // Overwriting replaces the whole file; the other editor's forest at (3, 0) is not merged in.
  EXPECT_THAT(ReadText(level30), testing::Not(HasSubstr("_1___3_0")));
  ClickCell({3, 0});
  Click("leftContent/saveButton");
  EXPECT_EQ(QuestionText(), "") << "the file holds this editor's own save";

  // Written again as it was: nothing of anyone's is lost.
  const std::string saved = ReadText(level30);
  // A new write with the same content: the check must compare what the file holds, not when it was
  // written.
  engine::WriteText(level30, saved);
  ClickCell({4, 0});
  Click("leftContent/saveButton");
  EXPECT_EQ(QuestionText(), "");
  EXPECT_THAT(ReadText(level30), HasSubstr("_2___4_0"));
}

// A program that ran and failed is quoted with its own report, while one that cannot be started is
// only named. The first setting is still in place when the second is made, and the second wins.
TEST_F(MapEditor, TheMapFolderThatCannotBeShownSaysWhy) {
  Open(MapText());
  dialogs.folderFailure = "xdg-open 没能打开它：找不到能打开文件夹的程序（退出码 3）";
  Click("openFileButton");
  EXPECT_EQ(ToastText(),
            "无法打开文件夹：xdg-open 没能打开它：找不到能打开文件夹的程序（退出码 3）");
  dialogs.folderProgramMissing = true;
  Click("openFileButton");
  EXPECT_EQ(ToastText(), "无法打开文件夹：xdg-open：无法启动：找不到这个程序");
}

TEST_F(MapEditor, AFileDialogThatCannotBeShownSaysWhy) {
  const std::string programs = test::TempPath("programs");
  test::WriteTempFile("programs/zenity",
                      "#!/bin/sh\necho 'This option is not available.' >&2\nexit 255\n");
  // The script must be executable to be started. PATH then holds this folder alone, so that an
  // installed zenity cannot run instead; the script needs no PATH itself, as it names its shell in
  // full and uses only built-in commands.
  std::filesystem::permissions(programs + "/zenity", std::filesystem::perms::owner_all);
  setenv("PATH", programs.c_str(), 1);
  DesktopDialogs::Install(std::make_unique<ZenityDialogs>());
  const std::string reason =
      "文件对话框没有打开：zenity 说“This option is not available.”（退出码 255）";
  Click("openButton");
  EXPECT_EQ(ToastText(), "无法打开地图：" + reason);

  UIManager::Instance().CloseUI<Toast>();
  Click("createButton");
  Click("bgSelectBtn");
  EXPECT_EQ(ToastText(), "无法选择图片：" + reason);
  EXPECT_TRUE(IsShown("CreatePop"));
}

// Compares the snapshot with the cell's diamond pixel by pixel. The maps are wider than the
// window, taller than it, and smaller than it. The cells lie far from the origin, where an error
// in scale adds up: (40, -36) has its centre at (76 * 30, 4 * 15) = (2280, 60).
TEST_F(MapEditor, ABlockedCellLiesAtItsOwnPixelsForAnyShapeOfMapAndWindow) {
  struct Case {
    int cellWidth, mapWidth, mapHeight, windowWidth, windowHeight;
    CellKey cell;
  };
  for (const Case& c :
       {Case{60, 2400, 150, 1280, 720, {40, -36}}, Case{200, 401, 1503, 1280, 720, {14, 12}},
        Case{40, 333, 211, 900, 1000, {15, 1}}}) {
    engine::Window::SetSize(c.windowWidth, c.windowHeight);
    test::RunFrames(2);
    Open(MapText({"_3___" + c.cell.ToString()},
                 {0, 1, c.cellWidth, c.cellWidth / 2, c.mapWidth, c.mapHeight}));
    const Image snapshot = Capture();
    ASSERT_EQ(std::pair(snapshot.width(), snapshot.height()), std::pair(c.mapWidth, c.mapHeight));

    const Vec2 centre = GridGeometry(map()).getCenterPointByWordPoint(c.cell);
    int wrong = 0;
    for (int y = 0; y < c.mapHeight; ++y) {
      for (int x = 0; x < c.mapWidth; ++x) {
        const Vec2 away = glm::abs(Vec2(x, y) + 0.5F - centre) / Vec2(c.cellWidth, c.cellWidth / 2);
        const float edge = 2 * (away.x + away.y);  // 1 on the cell's outline
        const Pixel pixel = snapshot.pixels()[y * c.mapWidth + x];
        // From 0.97 to 1.12 either result passes, since the outline runs there. In the first case
        // pixel (2310, 60) gives 2 * (30.5 / 60 + 0.5 / 30) = 1.05, which is outside the diamond
        // but not counted as wrong. Counting gives one failure per case instead of one per pixel.
        wrong += (edge < 0.97F && pixel != kSolidRiver) || (edge > 1.12F && pixel.a != 0);
      }
    }
    EXPECT_EQ(wrong, 0) << "with cells of " << c.cellWidth;
  }
}

// A side of 28000 is accepted for a map but is over the snapshot's 16384, so only the capture is
// refused; the view stays as it was and no file appears.
TEST_F(MapEditor, AMapTooLargeForASnapshotSaysHowLargeOneCanBe) {
  Open(MapText({}, {0, 1, 200, 100, 28000, 28000}));
  Click("capButton");
  test::RunFor(0.1);
  EXPECT_EQ(ToastText(), "截图失败：地图是 28000 × 28000 像素，截图每边最多 16384 像素");
  EXPECT_TRUE(IsShown("verticalScrollBar") && IsShown("mapBase"));
  EXPECT_FALSE(engine::FileExists(SnapshotFilePath(7)));
}

TEST_F(MapEditor, ASecondCaptureIsIgnoredAndAFailedOnePutsTheViewBack) {
  Open(MapText({"_2___2_0", "_1___3_0"}));
  // A folder in the snapshot's place makes writing it fail, which puts the way back to the normal
  // view to the test.
  engine::CreateFolder(SnapshotFilePath(7));
  Click("generateLineButton");
  ClickCell({4, 0});
  Click("capButton");
  test::RunFor(0.1);
  EXPECT_THAT(ToastText(), testing::StartsWith("截图失败"));
  EXPECT_EQ(view->bgTextureScale, 1);
  EXPECT_TRUE(view->toggle4->value() && view->bgTexture->enabled());
  EXPECT_TRUE(IsShown("LandParent/3_0") && IsShown("mapBase") && IsShown("verticalScrollBar"));
  EXPECT_EQ(Rows().childCount(), 1) << "the way points outlast a capture";

  engine::RemovePath(SnapshotFilePath(7));
  auto& listener = engine::PointerListener::Of(*view->capButton);
  // The handler is called directly, with no frame between the two calls, so the second one comes
  // while the first capture is still under way.
  for (int i = 0; i < 2; ++i) listener.onClick(*view->capButton);
  test::RunFor(0.1);
  EXPECT_EQ(test::CountLogged("截屏了一张照片"), 1);
}

}  // namespace
}  // namespace Map
