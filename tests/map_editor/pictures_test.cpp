// A level's picture and its copy: maps whose picture cannot be shown, and saves that would put
// one level's files in the place of another's.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "map/map_files.h"
#include "platform/base/files.h"
#include "platform/scene/random.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "tests/map_editor/editor_fixture.h"

namespace Map {
namespace {

using engine::ReadText;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_view_literals;
using MapEditor = EditorTest;

// Noise compresses badly, so that 300 bytes are only the start of the picture.
engine::Bytes NoisyPng(int width, int height) {
  Image image(width, height);
  for (engine::Pixel& pixel : image.pixels())
    pixel = {static_cast<uint8_t>(engine::Random::Range(0, 256)),
             static_cast<uint8_t>(engine::Random::Range(0, 256)), 0, 255};
  return image.EncodePng();
}

// Root may read anything, so the work runs as another user. It runs in a child process, so that
// the rest of the tests cannot go on as that user, whatever the work does. The child is this test
// program started afresh, which runs this test up to here before it does the work; it tells its
// failures by its exit code, and their messages on its standard error, which the failure shows.
void AsAnotherUser(const std::function<void()>& work) {
  const auto tellFailures = [] {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
      const testing::TestPartResult& part = result.GetTestPartResult(i);
      if (part.failed())
        std::fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.message());
    }
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fork would lose the drawing threads
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        const uid_t user = ::getuid();
        const uid_t other = user == 0 ? kNobody : user;
        if (::chmod(test::TempPath().c_str(), 0755) != 0 || ::setresuid(other, other, user) != 0)
          std::_Exit(2);
        work();
        const bool failed = testing::Test::HasFailure();
        tellFailures();
        if (::setresuid(user, user, user) == 0) engine::RemovePath(test::TempPath());
        std::_Exit(failed ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

// Each makes the picture at the path unusable.
struct Spoiling {
  const char* what;
  std::function<void(const std::string& path)> spoil;
  std::string reason;  // the toast's words for it, after the picture's name
  bool onlyRootCanRead = false;
};

void Cut(const std::string& path, size_t length) {
  engine::Bytes bytes = engine::ReadBytes(path);
  bytes.resize(length);
  engine::WriteBytes(path, bytes);
}

constexpr const char* kCutShortReason = "图片无法解码：PNG 文件不完整，在图片结束之前就断了";
constexpr const char* kNoPictureReason = "不是图片：只能用 PNG、JPEG 或 SVG 图片";

const Spoiling kCutShort{"cut short", [](const std::string& path) { Cut(path, 300); },
                         kCutShortReason};
const Spoiling kEmpty{"empty", [](const std::string& path) { Cut(path, 0); },
                      "不是图片：文件是空的"};
const Spoiling kText{"text",
                     [](const std::string& path) { engine::WriteText(path, "not a picture"); },
                     kNoPictureReason};
const Spoiling kFolder{"a folder",
                       [](const std::string& path) {
                         engine::RemovePath(path);
                         engine::CreateFolder(path);
                       },
                       "无法读取：是文件夹，不是文件"};

TEST_F(MapEditor, ALevelWhosePictureCannotBeReadOpensWithItsCellsOverItsSavedSize) {
  const Spoiling cases[] = {
      kCutShort,
      kEmpty,
      kText,
      kFolder,
      {"another format",
       [](const std::string& path) { engine::WriteText(path, "GIF89a\1\0\1\0\0\0\0;"sv); },
       kNoPictureReason},
      {"a huge header",
       [](const std::string& path) {
         engine::WriteText(
             path, "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0"sv);
       },
       "图片不能是 100000 × 100000 像素"},
      {"a damaged header",
       [](const std::string& path) {
         engine::WriteText(path, "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\xff\xff"sv);
       },
       kCutShortReason},  // the header ends the file
      {"no right to read", [](const std::string& path) { ::chmod(path.c_str(), 0); },
       "无法打开：没有权限", true},
  };
  int level = 20;
  for (const Spoiling& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = fmt::format("levels/{}", ++level);
    const std::string picture = test::TempPath(name + ".png");
    engine::CreateFolder(engine::FolderOf(picture));
    engine::WriteBytes(picture, NoisyPng(170, 80));
    c.spoil(picture);
    dialogs.Answer(test::WriteTempFile(name + ".json",
                                       MapText({"_2___2_0", "____4_0"}, {1, -1, 60, 30, 170, 80})));
    const auto openAndLook = [&] {
      Click("openButton");
      EXPECT_EQ(map().MainLevel, level);
      EXPECT_EQ(map().BgFilePath, picture);
      EXPECT_EQ(Cell(2, 0).Land, kMountain);
      EXPECT_TRUE(IsShown("LandParent/2_0") && IsShown("landButton"));
      EXPECT_EQ(view->bgTexture->size(), Vec2(170, 80));
      EXPECT_THAT(ToastText(), StartsWith("底图无法加载，地图按保存的尺寸打开："));
      EXPECT_THAT(ToastText(), testing::EndsWith(fmt::format("{}.png：{}", level, c.reason)));
    };
    c.onlyRootCanRead ? AsAnotherUser(openAndLook) : openAndLook();
  }
}

TEST_F(MapEditor, APictureThatCannotBeShownIsNotCopiedAndTheSaveSaysWhy) {
  int level = 30;
  for (const Spoiling& c : {kCutShort, kEmpty, kText, kFolder}) {
    SCOPED_TRACE(c.what);
    const std::string picture = test::TempPath(fmt::format("art/底图{}.png", ++level));
    engine::CreateFolder(engine::FolderOf(picture));
    engine::WriteBytes(picture, NoisyPng(170, 80));
    CreateOver(picture);
    c.spoil(picture);
    SaveAs(std::to_string(level));

    EXPECT_THAT(ToastText(), StartsWith("保存成功！但底图没有复制："));
    EXPECT_THAT(ToastText(), testing::EndsWith(fmt::format("底图{}.png：{}", level, c.reason)));
    EXPECT_FALSE(engine::FileExists(BackgroundFilePath(map().MapDictionary, level)));
    EXPECT_THAT(ReadText(MapFilePath(map().MapDictionary, level)), HasSubstr(R"("UseTexture":1)"));
  }
}

TEST_F(MapEditor, AMapWithoutItsPictureShowsItsGroundAndItsGridLines) {
  Open(MapText({}, {1, 1, 60, 30, 300, 150}));
  EXPECT_THAT(ToastText(), StartsWith("找不到底图"));
  const auto colourAt = [&](Vec2 pixel) {
    const Vec2 screen = view->bgTexture->LocalToScreen(pixel);
    return test::ScreenColor(static_cast<int>(screen.x), static_cast<int>(screen.y));
  };
  const auto brightness = [](Color c) { return c.r + c.g + c.b; };
  // The middle of cell 2_0, where no line runs, and its right corner, where two lines cross.
  const Vec2 middle(60, 30), corner(90, 30);
  const Color ground = colourAt(middle);
  EXPECT_GT(brightness(ground), brightness(colourAt({320, 30})) + 0.3) << "beside the map";
  EXPECT_THAT(colourAt(corner), test::IsColor(ground));

  Click("showGridButton");
  EXPECT_LT(brightness(colourAt(corner)), brightness(ground) - 0.3);
  EXPECT_THAT(colourAt(middle), test::IsColor(ground));
  EXPECT_EQ(Capture().At(60, 30).a, 0) << "the ground is no picture of the map";
}

TEST_F(MapEditor, ANewMapAsksBeforeItReplacesAnotherLevelAndSaysWhosePictureStays) {
  const std::string level12 = MapFilePath(map().MapDictionary, 12);
  const std::string copy12 = BackgroundFilePath(map().MapDictionary, 12);
  engine::CreateFolder(map().MapDictionary);
  engine::WriteText(level12, MapText({"_2___2_0"}, {1, -1, 60, 30, 120, 80}));
  engine::WriteBytes(copy12, NoisyPng(120, 80));
  const std::string before = ReadText(level12), pictureBefore = ReadText(copy12);
  const std::string question = "ConfirmPop/body/question";

  CreateOver(WritePicture("art/new.png", 100, 70));
  SaveAs("12");
  ASSERT_TRUE(IsShown("ConfirmPop"));
  EXPECT_EQ(Find(question).RequireComponent<Label>().text(),
            "关卡 12 已有地图，替换它吗？\n"
            "底图仍用它原有的 12.png（120 × 80，会拉伸到 100 × 70），不复制所选的图片。");
  Click("ConfirmPop/body/cancelBtn");
  EXPECT_EQ(ReadText(level12), before);
  EXPECT_EQ(map().MainLevel, MapDataManager::kUnsavedLevel);

  SaveAs("12");
  Click("ConfirmPop/body/sureBtn");
  EXPECT_THAT(ReadText(level12), HasSubstr(R"("MapWidth":100,"MapHeight":70)"));
  EXPECT_EQ(ReadText(copy12), pictureBefore);
  EXPECT_EQ(ToastText(), "保存成功！但底图没有复制：关卡 12 已有底图 12.png，保留原有的");
  EXPECT_EQ(map().MainLevel, 12);
  Click("leftContent/saveButton");
  EXPECT_FALSE(IsShown("ConfirmPop") || IsShown("SavePop")) << "it is this map's own file now";

  engine::WriteText(MapFilePath(map().MapDictionary, 13), before);
  CreateOver(test::TempPath("art/new.png"));
  SaveAs("13");
  EXPECT_EQ(Find(question).RequireComponent<Label>().text(), "关卡 13 已有地图，替换它吗？");
  Click("ConfirmPop/body/sureBtn");
  EXPECT_EQ(ToastText(), "保存成功！");
  EXPECT_EQ(ReadText(BackgroundFilePath(map().MapDictionary, 13)),
            ReadText(test::TempPath("art/new.png")));
}

TEST_F(MapEditor, AMapKeepsItsSizeWhateverThePictureOfItsLevel) {
  const std::string level5 = MapFilePath(map().MapDictionary, 5);
  engine::CreateFolder(map().MapDictionary);
  engine::WriteText(level5, MapText({"_2___2_0"}, {1, -1, 60, 30, 120, 80}));
  engine::WriteBytes(BackgroundFilePath(map().MapDictionary, 5), NoisyPng(120, 80));

  CreateOver(WritePicture("art/large.png", 400, 300));
  Click("landButton");
  PickRow(kMountain);
  ClickCell({6, 1});
  SaveAs("5");
  EXPECT_EQ(QuestionText(),
            "关卡 5 已有地图，替换它吗？\n"
            "底图仍用它原有的 5.png（120 × 80，会拉伸到 400 × 300），不复制所选的图片。");
  Answer(true);
  const std::string replaced = ReadText(level5);
  EXPECT_THAT(replaced, HasSubstr(R"("MapWidth":400,"MapHeight":300)"));
  const size_t cells = map().GridDataDictionary.size();

  dialogs.Answer(level5);
  Click("openButton");
  EXPECT_EQ(ToastText(),
            "底图 5.png 是 120 × 80 像素，地图保存时是 400 × 300：地图按保存的尺寸打开，"
            "底图拉伸到这个尺寸");
  EXPECT_EQ(std::pair(map().MapWidth, map().MapHeight), std::pair(400, 300));
  EXPECT_EQ(view->bgTexture->size(), Vec2(400, 300));
  EXPECT_EQ(map().GridDataDictionary.size(), cells);
  EXPECT_TRUE(IsShown("LandParent/6_1"));

  Click("landButton");
  PickRow(kRiver);
  ClickCell({8, 2});
  Click("leftContent/saveButton");
  const std::string saved = ReadText(level5);
  EXPECT_THAT(saved, HasSubstr(R"("GridWidth":60,"GridHeight":30,"MapWidth":400,"MapHeight":300)"));
  EXPECT_THAT(saved, HasSubstr("_2___6_1"));
  EXPECT_THAT(saved, HasSubstr("_3___8_2"));
  EXPECT_EQ(MapData::AnalysisMapData(saved).GridDataDictionary.size(), cells);
}

// The question that the first click of a double click brings up may lie under the pointer, as
// 替换 lies under SavePop's 确定; the second click must not answer it unread.
TEST_F(MapEditor, AQuestionIsNotAnsweredByTheSecondClickOfTheDoubleClickThatAskedIt) {
  const std::string level12 = MapFilePath(map().MapDictionary, 12);
  engine::CreateFolder(map().MapDictionary);
  engine::WriteText(level12, MapText({"_2___2_0"}, {1, -1, 60, 30, 120, 80}));
  const std::string before = ReadText(level12);

  CreateOver(WritePicture("art/new.png", 100, 70));
  Click("leftContent/saveButton");
  Fill("mainLevelInput", "12");
  // Near the top of the button, where the question's button will be.
  const engine::Rect saveSure =
      Find("SavePop/body/sureBtn").RequireComponent<Widget>().screenRect();
  const Vec2 sure{saveSure.center().x, saveSure.max().y - 4};
  test::Click(sure);
  ASSERT_TRUE(IsShown("ConfirmPop"));
  ASSERT_TRUE(
      Find("ConfirmPop/body/sureBtn").RequireComponent<Widget>().screenRect().Contains(sure))
      << "the question's 替换 lies under the pointer";
  // However many clicks follow at once: the fourth of them is a first click again to a text input.
  for (int later = 0; later < 4; ++later) test::Click(sure);
  EXPECT_TRUE(IsShown("ConfirmPop"));
  EXPECT_EQ(ReadText(level12), before);

  test::Skip(0.5);
  test::Click(sure);
  EXPECT_FALSE(IsShown("ConfirmPop"));
  EXPECT_THAT(ReadText(level12), HasSubstr(R"("MapWidth":100,"MapHeight":70)"));
}

}  // namespace
}  // namespace Map
