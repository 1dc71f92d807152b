#include "host/screens/hot_load.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/application.h"
#include "platform/scene/scene.h"
#include "platform/system/java_bridge.h"
#include "platform/ui/label.h"
#include "tests/start_up/support/start_up_test.h"

using namespace engine;
using namespace DefaultNamespace;
using QuillFramework::HotLoadManager;
using sample::Delivery;
using sample::HttpReply;
using sample::HttpRequest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kWatchdogLine[] = "下载超时！！！！！！";
constexpr char kPauseLine[] = "秒后再获取资源文件";

class Download : public test::StartUpTest {
 protected:
  Download() { game.Pack({{"kept", "packed"}, {"changed", "packed"}}); }

  static HotLoad& Screen() { return *Scene::FindComponent<HotLoad>(); }

  // "HEAD", or a GET's range, for each request for the archives that end in `name`.
  std::vector<std::string> Transfers(std::string_view name = ".zip") const {
    std::vector<std::string> transfers;
    for (const HttpRequest& request : game.server.Requests(name)) {
      transfers.push_back(request.method == "HEAD" ? "HEAD" : request.Header("Range"));
    }
    return transfers;
  }

  std::vector<Json> Reports() const {
    std::vector<Json> reports;
    for (const HttpRequest& request : game.server.Requests("/patches")) {
      if (request.method == "POST") reports.push_back(Json::Parse(request.body));
    }
    return reports;
  }

  // Changes the reply to the first `times` requests for an archive with that method.
  void Spoil(std::string method, int times, std::function<void(HttpReply&)> change) {
    game.server.Intercept(".zip", [=](const HttpRequest& request, HttpReply& reply) mutable {
      if (request.method == method && times-- > 0) change(reply);
    });
  }

  // Lets time pass, and then the frames that the watchdog needs to notice.
  static void Idle(double seconds) {
    test::Skip(seconds);
    for (int frame = 0; frame < 10; ++frame) test::Skip(0);
  }

  // A patch of which an earlier process has downloaded `bytes`.
  std::string PartlyDownloadedPatch(std::size_t bytes) {
    const std::string archive = game.Patch({{"changed", content}});
    PutLocal("tempPath/" + FileNameOf(archive), ReadText(archive).substr(0, bytes));
    return archive;
  }

  const std::string content = test::Noise(1000);
};

TEST_F(Download, FetchesReportsAndExtractsEachPackageInOrderThenRestarts) {
  const std::string first = game.Patch({{"changed", "first"}, {"png/new", "new"}});
  game.Patch({{"changed", "second"}});
  PutLocal("tempPath/stale", "x");
  Boot();
  AwaitLog("最后一个，开始解压");
  EXPECT_EQ(Screen().tipLabel1->text(), "资源解压中(此过程不消耗流量)");
  EXPECT_THAT(ListFolder(Local("tempPath")), ElementsAre("1.0.1.zip", "1.0.2.zip"));
  Idle(2.9);
  EXPECT_EQ(ReadLocal("changed"), "packed");
  AwaitRestart();

  EXPECT_EQ(ReadLocal("kept"), "packed");
  EXPECT_EQ(ReadLocal("changed"), "second");
  EXPECT_EQ(ReadLocal("png/new"), "new");
  EXPECT_EQ(ReadLocal("version.json"), R"({"version":"1.0.2"})");
  EXPECT_THAT(ListFolder(Local("tempPath")), IsEmpty());
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "bytes=0-", "HEAD", "bytes=0-"));
  const HttpRequest report = game.server.Requests("/patches").at(1);
  EXPECT_EQ(report.Header("Content-Type"), "application/json");
  EXPECT_EQ(report.body,
            fmt::format(R"({{"url":"{}","size":{}.0,"cost":0}})",
                        game.server.Url("/tqpatches/tqor/1.0.1.zip"), FileSize(first)));
  EXPECT_EQ(Reports().size(), 2U);
}

TEST_F(Download, ResumesFromTheBytesOnDiskAndReportsOnlyTheRest) {
  PartlyDownloadedPatch(std::string::npos);
  const std::string archive = game.Patch({{"second", content}});
  PutLocal("tempPath/1.0.2.zip", ReadText(archive).substr(0, 100));
  game.Patch({{"third", "3"}});
  Boot();
  AwaitRestart();

  EXPECT_EQ(test::CountLogged("从第2个开始,断点"), 1);
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "bytes=100-", "HEAD", "bytes=0-"));
  EXPECT_EQ(Reports().at(0).At("size").AsDouble(), FileSize(archive) - 100);
  EXPECT_EQ(HotLoadManager::Instance().CurSize, HotLoadManager::Instance().Size);
  EXPECT_EQ(ReadLocal("changed"), content);
  EXPECT_EQ(ReadLocal("second"), content);
}

TEST_F(Download, NeverStartsPastAnIncompletePackageNorFetchesAWholeOneAgain) {
  PartlyDownloadedPatch(50);
  const std::string whole = game.Patch({{"second", "2"}});
  CopyFile(whole, Local("tempPath/1.0.2.zip"));
  Boot();
  AwaitRestart();
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "bytes=50-", "HEAD"));
  EXPECT_EQ(Reports().at(1).At("size").AsDouble(), 0);
}

class LargeDownload : public Download {
 protected:
  LargeDownload() : large(test::Noise(HotLoad::kBytesPerRequest + 1000)) {
    archive = game.Patch({{"large", large}});
  }

  void ExpectTransfers(const std::vector<std::string>& expected) {
    Boot();
    AwaitRestart();
    EXPECT_EQ(Transfers(), expected);
    EXPECT_TRUE(ReadLocal("large") == large);
  }

  void ServeFromTheStart(std::string range) {
    Spoil("GET", 100, [=, this](HttpReply& reply) { reply = sample::FileReply(archive, range); });
  }

  const std::string large;
  std::string archive;
};

TEST_F(LargeDownload, IsCutAndResumedAfterAFreshHead) {
  ExpectTransfers({"HEAD", "bytes=0-", "HEAD", "bytes=10240000-"});
}

TEST_F(LargeDownload, AWholeReplyFromTheStartIsCutToo) {
  Spoil("GET", 1, [this](HttpReply& reply) { reply = sample::FileReply(archive); });
  ExpectTransfers({"HEAD", "bytes=0-", "HEAD", "bytes=10240000-"});
}

TEST_F(LargeDownload, AWholeFileReplyReplacesTheFileAndIsNotCut) {
  PutLocal("tempPath/1.0.1.zip", "stale");
  ServeFromTheStart("");
  ExpectTransfers({"HEAD", "bytes=5-"});
  EXPECT_EQ(Reports().at(0).At("size").AsDouble(), FileSize(archive));
}

TEST_F(LargeDownload, EndsEvenIfTheServerAlwaysAnswersAtOffsetZero) {
  PutLocal("tempPath/1.0.1.zip", "stale");
  ServeFromTheStart("bytes=0-");
  ExpectTransfers(
      {"HEAD", "bytes=5-", "HEAD", "bytes=0-", "HEAD", "bytes=10240000-", "HEAD", "bytes=0-"});
}

TEST_F(Download, StartsOverAfterARefusedRange) {
  PartlyDownloadedPatch(50);
  Spoil("GET", 1, [](HttpReply& reply) { reply = {.status = 416, .body = "no"}; });
  Boot();
  AwaitRestart();
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "bytes=50-", "HEAD", "bytes=0-"));
  EXPECT_EQ(ReadLocal("changed"), content);
}

TEST_F(Download, AFailingHeadIsAskedAgainAtOnceAndThenLessAndLessOften) {
  game.Patch({{"changed", content}});
  auto failing = std::make_shared<std::atomic<bool>>(true);
  game.server.Intercept(".zip", [failing](const HttpRequest& request, HttpReply& reply) {
    if (request.method == "HEAD" && *failing) reply = {.status = 404};
  });
  Boot();
  AwaitLog(kPauseLine);
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "HEAD"));

  test::RunFor(40);
  const std::size_t asked = Transfers().size();
  *failing = false;
  EXPECT_LE(asked, 40U);
  std::vector<std::string> pauses;
  for (const std::string& line : test::LogLines()) {
    if (line.find(kPauseLine) != std::string::npos) pauses.push_back(line);
  }
  EXPECT_EQ(pauses.size(), asked - 1);
  pauses.resize(std::min<std::size_t>(pauses.size(), 6));
  EXPECT_THAT(pauses, ElementsAre("Zip--BreakpointResume:1秒后再获取资源文件",
                                  "Zip--BreakpointResume:2秒后再获取资源文件",
                                  "Zip--BreakpointResume:4秒后再获取资源文件",
                                  "Zip--BreakpointResume:8秒后再获取资源文件",
                                  "Zip--BreakpointResume:10秒后再获取资源文件",
                                  "Zip--BreakpointResume:10秒后再获取资源文件"));

  Idle(10);
  AwaitRestart();
  EXPECT_EQ(Transfers().size(), asked + 2);
  EXPECT_EQ(ReadLocal("changed"), content);
}

struct Mishap {
  const char* name;
  const char* method;
  void (*change)(HttpReply&);
  const char* logged;
  const char* resumedAt;
};

void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }

class Watchdog : public Download, public testing::WithParamInterface<Mishap> {};

const Mishap kMishaps[] = {
    {"ErrorStatus", "GET", [](HttpReply& reply) { reply = {.status = 503, .body = "busy"}; },
     "result:ProtocolError---- ,无法下载远程文件", "bytes=50-"},
    {"BrokenOff", "GET",
     [](HttpReply& reply) {
       reply.delivery = Delivery::DropInBody;
       reply.faultOffset = 20;
     },
     "Zip--BreakpointResume:下载失败", "bytes=70-"},
    {"HeadWithoutLength", "HEAD",
     [](HttpReply& reply) { reply.delivery = Delivery::WithoutLength; },
     "Zip--BreakpointResume:获取不到资源文件:", "bytes=50-"},
    {"NothingNew", "GET",
     [](HttpReply& reply) {
       reply.file->length = 0;
       reply.delivery = Delivery::WithoutLength;
     },
     "Zip--BreakpointResume:下载结束时文件仍是50字节", "bytes=50-"},
};
INSTANTIATE_TEST_SUITE_P(Download, Watchdog, testing::ValuesIn(kMishaps),
                         testing::PrintToStringParamName());

TEST_P(Watchdog, ResumesThePackageAfterThirtySeconds) {
  PartlyDownloadedPatch(50);
  Spoil(GetParam().method, 1, GetParam().change);
  Boot();
  AwaitLog(GetParam().logged);
  Idle(30);
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 0);
  Idle(1);
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 1);

  AwaitRestart();
  EXPECT_EQ(Transfers().back(), GetParam().resumedAt);
  EXPECT_EQ(Reports().at(0).At("cost"), Json(31));
  EXPECT_EQ(ReadLocal("changed"), content);
}

TEST_F(Download, TheWatchdogRepeatsItsOwnFailedHeadEveryTenSeconds) {
  game.Patch({{"changed", content}});
  Spoil("GET", 1, [](HttpReply& reply) { reply = {.status = 500}; });
  Boot();
  AwaitLog("无法下载远程文件");
  Spoil("HEAD", 1, [](HttpReply& reply) { reply = {.status = 500}; });
  Idle(31);
  AwaitLog("获取不到资源文件");
  Idle(10);
  EXPECT_THAT(Transfers(), ElementsAre("HEAD", "bytes=0-", "HEAD"));
  Idle(1);
  AwaitRestart();
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 2);
}

TEST_F(Download, ARunningTransferShowsItsProgressAndIsLeftAlone) {
  constexpr std::size_t kMegabyte = 1 << 20;
  test::WriteTempFile("patches/1.0.1.zip", std::string(4 * kMegabyte, 'x'));
  PutLocal("tempPath/1.0.1.zip", std::string(kMegabyte, 'x'));
  Spoil("GET", 1, [](HttpReply& reply) {
    reply.delivery = Delivery::StallInBody;
    reply.faultOffset = kMegabyte;
  });
  Boot();
  AwaitLog("正在更新(1/1)  总进度:1.00M/4.00M");
  Await([] { return Screen().tipLabel2->text().ends_with("50.01%"); });
  Idle(40);
  EXPECT_EQ(Screen().tipLabel2->text(), "下载速度:0.05MB/S  当前补丁下载进度:50.01%");
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 0);
}

TEST_F(Download, AsksBeforeUsingMobileDataAndKeepsItsListMeanwhile) {
  Application::reachability = Reachability::MobileData;
  game.Patch({{"changed", test::Noise(3 << 19)}});
  PutLocal("tempPath/1.0.2.zip", test::Noise(1 << 20));  // Longer than listed: it offsets nothing.
  game.Patch({{"second", "2"}});
  Boot();
  const TipPopUp& question = AwaitPopUp();
  EXPECT_EQ(question.popUpLabel->text(),
            "当前处于非WIFI网络中，将要下载的资源大小为1.50MB，是否下载更新?");
  RemovePath(Local("tempPath/1.0.2.zip"));

  Main::instance->PrepareGameJudge({});
  AwaitLog("进入游戏流程4", 2);
  JavaBridge::PostMessage("Main", "onSDKLoginSuccess", "{}");
  AwaitLog("进入游戏流程4", 3);
  EXPECT_EQ(test::CountLogged("进入游戏流程5"), 1);
  EXPECT_EQ(test::CountLogged("正等玩家决定是否用移动数据下载补丁，尚未下载"), 2);
  EXPECT_THAT(Transfers(), IsEmpty());

  Press(*question.sureBtn);
  AwaitRestart();
}

TEST_F(Download, DoesNotAskWhenNothingIsMissingAndSurvivesAFailedReport) {
  Application::reachability = Reachability::None;
  PartlyDownloadedPatch(std::string::npos);
  game.server.Intercept("/patches", [](const HttpRequest& request, HttpReply& reply) {
    if (request.method == "POST") reply.status = 500;
  });
  Boot();
  AwaitRestart();
  EXPECT_EQ(Reports().size(), 1U);
}

// More on disk than the HEAD says is no whole package: the HEAD, or the file, is wrong.
struct LongFile {
  const char* name;
  std::string (*onDisk)(const std::string& archive);
  std::size_t headLength;  // 0 for the archive's own.
  // Where the GETs begin; SIZE stands for the length of the file on disk.
  std::vector<std::string> transfers;
};

void PrintTo(const LongFile& file, std::ostream* out) { *out << file.name; }

class LongFileOnDisk : public Download, public testing::WithParamInterface<LongFile> {};

const LongFile kLongFiles[] = {
    {"AnUnderstatingHead",
     [](const std::string& archive) { return archive.substr(0, 600); },
     300,
     {"HEAD", "bytes=600-"}},
    {"AStaleLongerFile",
     [](const std::string& archive) { return test::Noise(archive.size() + 50, 3); },
     0,
     {"HEAD", "bytes=SIZE-", "HEAD", "bytes=0-"}},
};
INSTANTIATE_TEST_SUITE_P(Download, LongFileOnDisk, testing::ValuesIn(kLongFiles),
                         testing::PrintToStringParamName());

TEST_P(LongFileOnDisk, IsAskedAfterAndNotTakenAsWhole) {
  const LongFile& file = GetParam();
  const std::string archive = game.Patch({{"changed", content}});
  const std::string bytes = file.onDisk(ReadText(archive));
  PutLocal("tempPath/" + FileNameOf(archive), bytes);
  game.server.Intercept(".zip", [&](const HttpRequest& request, HttpReply& reply) {
    if (request.method == "HEAD" && file.headLength > 0) reply.file->length = file.headLength;
  });
  Boot();
  AwaitRestart();
  EXPECT_EQ(ReadLocal("changed"), content);
  std::vector<std::string> expected = file.transfers;
  for (std::string& transfer : expected) {
    if (transfer == "bytes=SIZE-") transfer = fmt::format("bytes={}-", bytes.size());
  }
  EXPECT_EQ(Transfers(), expected);
}

TEST_F(Download, ADamagedArchiveIsDeletedAndFetchedAnewOnRetry) {
  const std::string archive = game.Patch({{"changed", content}});
  PutLocal("tempPath/1.0.1.zip", test::Noise(FileSize(archive), 2));
  Boot();
  AwaitLog("最后一个，开始解压");
  test::Skip(3);
  const TipPopUp& question = AwaitPopUp();
  EXPECT_THAT(ListFolder(Local("tempPath")), IsEmpty());

  test::ClearLog();
  Press(*question.sureBtn);
  AwaitRestart();
  EXPECT_EQ(Scene::FindComponents<HotLoad>().size(), 1U);
  EXPECT_EQ(ReadLocal("changed"), content);
}

// A server whose HEAD states more bytes than its file holds.
struct Ending {
  const char* name;
  std::size_t onDisk;  // Of the file's 70 bytes.
  void (*change)(HttpReply&);
  std::vector<std::string> transfers;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class FileEnd : public Download, public testing::WithParamInterface<Ending> {};

const Ending kEndings[] = {
    {"StatedByTheRange", 50, [](HttpReply&) {}, {"HEAD", "bytes=50-"}},
    {"StatedByARefusal", 70, [](HttpReply&) {}, {"HEAD", "bytes=70-"}},
    {"RefusedAfterACleanEnd",
     50,
     [](HttpReply& reply) {
       if (reply.status == 206) reply.headers = {{"Content-Range", "bytes 50-69/*"}};
       if (reply.status == 416) reply.headers.clear();
     },
     {"HEAD", "bytes=50-", "HEAD", "bytes=70-"}},
};
INSTANTIATE_TEST_SUITE_P(Download, FileEnd, testing::ValuesIn(kEndings),
                         testing::PrintToStringParamName());

TEST_P(FileEnd, EndsThePackageWhateverTheHeadSaidAndTheArchiveDecides) {
  const std::string archive = PartlyDownloadedPatch(GetParam().onDisk);
  const std::string whole = ReadText(archive);
  WriteText(archive, whole.substr(0, 70));
  game.server.Intercept(".zip",
                        [size = whole.size()](const HttpRequest& request, HttpReply& reply) {
                          if (request.method == "HEAD") reply.file->length = size;
                          GetParam().change(reply);
                        });
  Boot();
  AwaitLog("最后一个，开始解压");
  test::Skip(3);
  const TipPopUp& question = AwaitPopUp();
  EXPECT_EQ(question.popUpLabel->text(), "更新包已损坏，是否重新下载");
  EXPECT_EQ(Transfers(), GetParam().transfers);
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 0);

  WriteText(archive, whole);
  game.server.Intercept(".zip", nullptr);
  test::ClearLog();
  Press(*question.sureBtn);
  AwaitRestart();
  EXPECT_EQ(ReadLocal("changed"), content);
}

// Replies that HTTP allows to a 25,000,000-byte package, each of which states its length otherwise
// than the local server's.
struct Server {
  const char* name;
  void (*change)(const HttpRequest&, HttpReply&);
  std::uint64_t bytesPerGet;  // Where the GETs begin, after the first at 0.
  // Whether the end is known only from a refused range after the last byte.
  bool endsWithARefusal = false;
};

void PrintTo(const Server& server, std::ostream* out) { *out << server.name; }

class OtherServer : public Download, public testing::WithParamInterface<Server> {
 protected:
  OtherServer() : large(test::Noise(25'000'000)) { archive = game.Patch({{"large", large}}); }

  const std::string large;
  std::string archive;
};

// A 206 of the local server for "bytes=FIRST-" ends after `bytes`, as its Content-Range says.
void EndRangeAfter(HttpReply& reply, std::uint64_t bytes) {
  if (reply.status != 206 || reply.file->length <= bytes) return;
  const std::uint64_t first = reply.file->offset;
  const auto size = static_cast<std::uint64_t>(FileSize(reply.file->path.string()));
  reply.file->length = bytes;
  reply.headers = {
      {"Content-Range", fmt::format("bytes {}-{}/{}", first, first + bytes - 1, size)}};
}

// A 206 of the local server names no total: "bytes FIRST-LAST/*".
void HideTotal(HttpReply& reply) {
  if (reply.status != 206) return;
  std::string& range = reply.headers.at(0).second;
  range = range.substr(0, range.rfind('/')) + "/*";
}

// The connection closes after `bytes`, and the reply has no Content-Length to say that it is short.
void CloseAfter(HttpReply& reply, std::uint64_t bytes) {
  if (!reply.file) return;
  reply.file->length = std::min(reply.file->length, bytes);
  reply.delivery = Delivery::WithoutLength;
}

const Server kServers[] = {
    {"EveryRangeCappedAt4000000",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "GET") EndRangeAfter(reply, 4'000'000);
     },
     4'000'000},
    {"A206WithoutLengthClosedAfter7000000",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "GET") CloseAfter(reply, 7'000'000);
     },
     7'000'000},
    {"A200WithoutLengthClosedAfter7000000",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method != "GET") return;
       if (request.Header("Range") == "bytes=0-") reply = sample::FileReply(reply.file->path);
       CloseAfter(reply, 7'000'000);
     },
     7'000'000},
    {"AHead20000000Short",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "HEAD") reply.file->length -= 20'000'000;
     },
     HotLoad::kBytesPerRequest},
    {"AHead20000000ShortAndRangesWithoutATotal",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "HEAD") reply.file->length -= 20'000'000;
       HideTotal(reply);
     },
     HotLoad::kBytesPerRequest, true},
    {"AHead20000000ShortAndRangesWithoutATotalCappedAt4000000",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "HEAD") reply.file->length -= 20'000'000;
       if (request.method == "GET") EndRangeAfter(reply, 4'000'000);
       HideTotal(reply);
     },
     4'000'000, true},
    {"AHeadOf0Bytes",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "HEAD") reply.file->length = 0;
     },
     HotLoad::kBytesPerRequest},
    {"AHeadOf6047Bytes",
     [](const HttpRequest& request, HttpReply& reply) {
       if (request.method == "HEAD") reply.file->length = 6047;
     },
     HotLoad::kBytesPerRequest},
};
INSTANTIATE_TEST_SUITE_P(Download, OtherServer, testing::ValuesIn(kServers),
                         testing::PrintToStringParamName());

TEST_P(OtherServer, DeliversThePatchWholeAndGoesOnAtOnceWhereAReplyEndsShort) {
  game.server.Intercept(".zip", GetParam().change);
  Boot();
  // The screen's percentage of the package, at its highest.
  double mostShown = 0;
  Await([&] {
    if (const HotLoad* screen = Scene::FindComponent<HotLoad>()) {
      const std::string& text = screen->tipLabel2->text();
      if (const std::size_t at = text.find("进度:"); at != std::string::npos)
        mostShown = std::max(mostShown, std::stod(text.substr(at + std::strlen("进度:"))));
    }
    return test::CountLogged("最后一个，开始解压") > 0;
  });
  AwaitRestart();
  EXPECT_TRUE(ReadLocal("large") == large);
  EXPECT_LE(mostShown, 100.01);

  std::vector<std::string> expected;
  for (std::uint64_t first = 0; first < static_cast<std::uint64_t>(FileSize(archive));
       first += GetParam().bytesPerGet) {
    expected.insert(expected.end(), {"HEAD", fmt::format("bytes={}-", first)});
  }
  if (GetParam().endsWithARefusal)
    expected.insert(expected.end(), {"HEAD", fmt::format("bytes={}-", FileSize(archive))});
  EXPECT_EQ(Transfers(), expected);
  EXPECT_EQ(test::CountLogged(kWatchdogLine), 0);
  EXPECT_EQ(Reports().at(0).At("size").AsDouble(), FileSize(archive));
  EXPECT_EQ(HotLoadManager::Instance().CurSize, FileSize(archive));
}

TEST_F(Download, ABrokenDownloadScreenMakesTheNextStartCopyAgain) {
  game.Patch({{"changed", content}});
  Boot();
  AwaitLog("进入游戏流程3");
  PutLocal("mainproject/hotloadui", "damaged");
  Press(*AwaitPopUp().sureBtn);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(ReadLocal("CopyResEndFile.json"), "<none>");
}

TEST_F(Download, ADiskErrorKeepsTheArchiveAndTheOldVersion) {
  game.Patch({{"zebra", "Z"}});
  PutLocal("zebra/folder-in-the-way", "");
  Boot();
  AwaitLog("最后一个，开始解压");
  test::Skip(3);
  const TipPopUp& question = AwaitPopUp();
  EXPECT_THAT(ListFolder(Local("tempPath")), ElementsAre("1.0.1.zip"));
  EXPECT_EQ(ReadLocal("version.json"), R"({"version":"1.0.0"})");
  Press(*question.cancelBtn);
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
