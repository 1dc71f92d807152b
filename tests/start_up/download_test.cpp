#include "host/screens/hot_load.h"

#include <atomic>
#include <cmath>

#include "host/update/download_plan.h"
#include "host/update/hot_load_manager.h"
#include "host/update/release.h"
#include "platform/base/application.h"
#include "platform/base/math.h"
#include "platform/base/zip_archive.h"
#include "platform/net/web_request.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/system/java_bridge.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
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

// Past a HEAD that understates, with ranges that name no total, nothing says how long the package
// is: the screen shows the bytes instead of a share.
TEST_F(Download, ATransferPastWhatTheHeadSaidShowsItsBytes) {
  constexpr std::size_t kMegabyte = 1 << 20;
  test::WriteTempFile("patches/1.0.1.zip", std::string(4 * kMegabyte, 'x'));
  game.server.Intercept(".zip", [](const HttpRequest& request, HttpReply& reply) {
    if (request.method == "HEAD") reply.file->length = 1'000'000;
    if (reply.status != 206) return;
    reply.headers = {{"Content-Range", fmt::format("bytes 0-{}/*", 4 * kMegabyte - 1)}};
    reply.delivery = Delivery::StallInBody;
    reply.faultOffset = 2 * kMegabyte;
  });
  Boot();
  AwaitLog("正在更新(1/1)");
  Await([] { return Screen().tipLabel2->text().ends_with("已下载2.00M"); });
  Idle(40);
  EXPECT_EQ(Screen().tipLabel2->text(), "下载速度:0.05MB/S  当前补丁已下载2.00M");
  EXPECT_LT(Screen().progressBar->fillAmount(), 1);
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

// What a server holds and sends while one package is downloaded, as the table's rows see it.
// Interceptors run one at a time on the server's threads.
struct Serving {
  std::string archive;          // The file that the server sends.
  std::uint64_t wholeSize = 0;  // Of the archive as it was made, before a row cut it short.
  std::string replacement;      // Another archive of the same version, where a row needs one.
  int heads = 0;                // Requests so far, the one being answered included.
  int gets = 0;
  std::atomic<double> clock = 0;  // The game's, written before each frame.
  double begun = -1;              // The clock at the first request for the archive.

  double seconds() const { return clock - begun; }
};

// A reply sequence: one package, an earlier start's leftovers, and a server's way of answering.
struct Sequence {
  const char* name;
  std::size_t bytes = 1000;  // Of noise, in the package's one file.
  // What an earlier start left in "tempPath/", made from the whole archive; none by default.
  std::string (*onDisk)(const std::string& archive) = nullptr;
  std::size_t servedBytes = 0;  // The server holds only this much of the archive; 0 for all.
  void (*serve)(const HttpRequest&, HttpReply&, Serving&) = [](auto&, auto&, auto&) {};
  // "HEAD", or where a GET's range begins. SIZE stands for the length of the archive that the
  // server holds, DISK for the bytes on disk at the start, also in `lines`.
  std::vector<std::string> transfers;
  std::vector<std::string> lines;  // Logged in this order, among others.
  // Each restart of the watchdog, by the seconds that it must have waited for.
  std::vector<int> watchdogWaits;
  // The replies end the package in an archive that is damaged. The player is asked, the server
  // then sends what it should, and the yes brings the package anew.
  bool damaged = false;
  bool reportsAll = false;  // The report counts the whole package, not only what was not on disk.
  bool replaced = false;    // The server's archive is replaced by another at the second HEAD.
  // When set, "tempPath/" holds a whole archive of the same version with this many bytes of noise,
  // downloaded before the server's was replaced by the one it sends now.
  std::size_t earlierBytes = 0;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

constexpr std::size_t kLarge = 25'000'000;
constexpr std::size_t kOverACut = HotLoad::kBytesPerRequest + 1000;

// A HEAD before each GET of a package of `kLarge` bytes, the GETs `step` apart from 0, and then
// `more`.
std::vector<std::string> GetsEvery(std::uint64_t step, std::vector<std::string> more = {}) {
  std::vector<std::string> transfers;
  for (std::uint64_t first = 0; first < kLarge; first += step)
    transfers.insert(transfers.end(), {"HEAD", std::to_string(first)});
  transfers.insert(transfers.end(), more.begin(), more.end());
  return transfers;
}

const std::vector<std::string> kCuts = GetsEvery(HotLoad::kBytesPerRequest);

bool IsGet(const HttpRequest& request) { return request.method == "GET"; }
bool IsHead(const HttpRequest& request) { return request.method == "HEAD"; }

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

// The whole file whatever the range, as a server does that knows none.
void SendWhole(HttpReply& reply, const Serving& serving, Delivery delivery = Delivery::Whole) {
  reply = sample::FileReply(serving.archive);
  reply.delivery = delivery;
}

std::string FirstBytes(const std::string& archive, std::size_t count) {
  return archive.substr(0, count);
}

const Sequence kSequences[] = {
    // Servers that state the package's length.
    {.name = "ACutWithALength", .bytes = kOverACut, .transfers = {"HEAD", "0", "HEAD", "10240000"}},
    {.name = "A200FromTheStartThatIgnoresItsRange",
     .bytes = kOverACut,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1) SendWhole(reply, serving);
         },
     .transfers = {"HEAD", "0", "HEAD", "10240000"}},
    {.name = "NoRangesOverAStaleFile",
     .bytes = kOverACut,
     .onDisk = [](const std::string&) -> std::string { return "stale"; },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request)) SendWhole(reply, serving);
         },
     .transfers = {"HEAD", "DISK"},
     .reportsAll = true},
    {.name = "EveryRangeAnsweredFromTheStartOverAStaleFile",
     .bytes = kOverACut,
     .onDisk = [](const std::string&) -> std::string { return "stale"; },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request)) reply = sample::FileReply(serving.archive, "bytes=0-");
         },
     .transfers = {"HEAD", "DISK", "HEAD", "0", "HEAD", "10240000", "HEAD", "0"},
     .reportsAll = true},
    {.name = "A206FromTheWrongStart",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1)
             reply = sample::FileReply(serving.archive, "bytes=10-");
         },
     .transfers = {"HEAD", "50", "HEAD", "0"},
     .reportsAll = true},
    {.name = "ABare416ToAStaleStart",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1) reply = {.status = 416, .body = "no"};
         },
     .transfers = {"HEAD", "50", "HEAD", "0"},
     .reportsAll = true},
    {.name = "AWholeFileOnDisk",
     .onDisk = [](const std::string& archive) { return archive; },
     .transfers = {"HEAD"}},
    {.name = "AFileLongerThanAnUnderstatingHead",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 600); },
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length = 300;
         },
     .transfers = {"HEAD", "600"},
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "AStaleFileLongerThanThePackage",
     .onDisk = [](const std::string& archive) { return test::Noise(archive.size() + 50, 3); },
     .transfers = {"HEAD", "DISK", "HEAD", "0"},
     .reportsAll = true},
    // The HEAD and the 416 agree that the package is shorter than the archive on disk: it is
    // another's, however whole.
    {.name = "AnEarlierLongerArchiveOfThePackageAndABare416",
     .serve =
         [](auto&, auto& reply, auto&) {
           if (reply.status == 416) reply.headers.clear();
         },
     .transfers = {"HEAD", "DISK", "HEAD", "0"},
     .reportsAll = true,
     .earlierBytes = 5000},
    {.name = "AHead1000Long",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length += 1000;
         },
     .transfers = kCuts,
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "AHead1000Short",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length -= 1000;
         },
     .transfers = kCuts,
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "AHead20000000Short",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length -= 20'000'000;
         },
     .transfers = kCuts,
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "AHeadOf0Bytes",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length = 0;
         },
     .transfers = kCuts,
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "AHeadOf6047Bytes",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length = 6047;
         },
     .transfers = kCuts,
     .lines = {"下载的应答说包长SIZE字节"}},
    {.name = "EveryRangeCappedAt4000000",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsGet(request)) EndRangeAfter(reply, 4'000'000);
         },
     .transfers = GetsEvery(4'000'000)},
    {.name = "Chunked206s",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsGet(request)) reply.delivery = Delivery::Chunked;
         },
     .transfers = kCuts},
    {.name = "AChunked200FromTheStart",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1) SendWhole(reply, serving, Delivery::Chunked);
         },
     .transfers = kCuts},
    // Servers that end a reply early, by their range or by closing the connection.
    {.name = "A206WithoutLengthClosedAfter7000000",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsGet(request)) CloseAfter(reply, 7'000'000);
         },
     .transfers = GetsEvery(7'000'000)},
    {.name = "A200WithoutLengthClosedAfter7000000",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (!IsGet(request)) return;
           if (request.Header("Range") == "bytes=0-") SendWhole(reply, serving);
           CloseAfter(reply, 7'000'000);
         },
     .transfers = GetsEvery(7'000'000)},
    // Servers that do not state the package's length: where it ends must be told otherwise.
    {.name = "ATotalOfStar",
     .bytes = kLarge,
     .serve = [](auto&, auto& reply, auto&) { HideTotal(reply); },
     .transfers = kCuts},
    {.name = "AHead20000000ShortAndRangesWithoutATotal",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length -= 20'000'000;
           HideTotal(reply);
         },
     .transfers = GetsEvery(HotLoad::kBytesPerRequest, {"HEAD", "SIZE"}),
     .lines = {"服务器说文件到SIZE字节为止"}},
    {.name = "AHead20000000ShortAndRangesWithoutATotalCappedAt4000000",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length -= 20'000'000;
           if (IsGet(request)) EndRangeAfter(reply, 4'000'000);
           HideTotal(reply);
         },
     .transfers = GetsEvery(4'000'000, {"HEAD", "SIZE"}),
     .lines = {"服务器说文件到SIZE字节为止"}},
    {.name = "AHead1000LongAndWhole200sWithoutLength",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length += 1000;
           if (IsGet(request)) SendWhole(reply, serving, Delivery::WithoutLength);
         },
     .transfers = {"HEAD", "0", "HEAD", "10240000", "HEAD", "SIZE"},
     .lines = {"服务器两次发来的整个文件都到SIZE字节为止"}},
    {.name = "AHead1000LongAndChunkedWhole200s",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length += 1000;
           if (IsGet(request)) SendWhole(reply, serving, Delivery::Chunked);
         },
     .transfers = {"HEAD", "0", "HEAD", "10240000", "HEAD", "SIZE"},
     .lines = {"服务器两次发来的整个文件都到SIZE字节为止"}},
    {.name = "AHead1000ShortAndWhole200sWithoutLength",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length -= 1000;
           if (IsGet(request)) SendWhole(reply, serving, Delivery::WithoutLength);
         },
     .transfers = {"HEAD", "0", "HEAD", "10240000", "HEAD", "SIZE"},
     .lines = {"服务器两次发来的整个文件都到SIZE字节为止"}},
    {.name = "AWholeFileOnDiskUnderAHead1000LongAndABare416",
     .bytes = kLarge,
     .onDisk = [](const std::string& archive) { return archive; },
     .serve =
         [](auto& request, auto& reply, auto&) {
           if (IsHead(request)) reply.file->length += 1000;
           if (reply.status == 416) reply.headers.clear();
         },
     .transfers = {"HEAD", "SIZE"},
     .lines = {"服务器说文件到SIZE字节为止"}},
    // Servers that fail for a while: the watchdog, or the HEAD's own retries, carry on.
    {.name = "AnErrorStatus",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1) reply = {.status = 503, .body = "busy"};
         },
     .transfers = {"HEAD", "50", "HEAD", "50"},
     .lines = {"result:ProtocolError---- ,无法下载远程文件"},
     .watchdogWaits = {30}},
    {.name = "AReplyBrokenOff",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (!IsGet(request) || serving.gets > 1) return;
           reply.delivery = Delivery::DropInBody;
           reply.faultOffset = 20;
         },
     .transfers = {"HEAD", "50", "HEAD", "70"},
     .lines = {"Zip--BreakpointResume:下载失败"},
     .watchdogWaits = {30}},
    {.name = "AHeadWithoutLength",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request) && serving.heads == 1) reply.delivery = Delivery::WithoutLength;
         },
     .transfers = {"HEAD", "HEAD", "50"},
     .lines = {"Zip--BreakpointResume:获取不到资源文件:no Content-Length"},
     .watchdogWaits = {30},
     .reportsAll = true},
    {.name = "AReplyThatBringsNothing",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (!IsGet(request) || serving.gets > 1) return;
           reply.file->length = 0;
           reply.delivery = Delivery::WithoutLength;
         },
     .transfers = {"HEAD", "50", "HEAD", "50"},
     .lines = {"Zip--BreakpointResume:下载结束时文件仍是50字节"},
     .watchdogWaits = {30}},
    {.name = "AnEmptyReply",
     .bytes = kLarge,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsGet(request) && serving.gets == 1) reply = {};
         },
     .transfers = {"HEAD", "0", "HEAD", "0", "HEAD", "10240000", "HEAD", "20480000"},
     .lines = {"当前0目标SIZE下载0",
               "Zip--BreakpointResume:下载结束时文件仍是0字节，而包长SIZE字节",
               "当前0目标SIZE下载0"},
     .watchdogWaits = {30}},
    {.name = "TheWatchdogsOwnHeadFailing",
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if ((IsGet(request) && serving.gets == 1) || (IsHead(request) && serving.heads == 2))
             reply = {.status = 500};
         },
     .transfers = {"HEAD", "0", "HEAD", "HEAD", "0"},
     .lines = {"无法下载远程文件", "下载超时", "获取不到资源文件", "下载超时"},
     .watchdogWaits = {30, 10}},
    {.name = "AHeadFailingFor40Seconds",
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request) && serving.seconds() < 40) reply = {.status = 404};
         },
     .transfers = {"HEAD", "HEAD", "HEAD", "HEAD", "HEAD", "HEAD", "HEAD", "HEAD", "HEAD", "0"},
     .lines = {"Zip--BreakpointResume:1秒后再获取资源文件",
               "Zip--BreakpointResume:2秒后再获取资源文件",
               "Zip--BreakpointResume:4秒后再获取资源文件",
               "Zip--BreakpointResume:8秒后再获取资源文件",
               "Zip--BreakpointResume:10秒后再获取资源文件",
               "Zip--BreakpointResume:10秒后再获取资源文件",
               "Zip--BreakpointResume:10秒后再获取资源文件"}},
    // Replies that end the package in a damaged archive: the player decides.
    {.name = "ADamagedFileOfThePackagesLength",
     .onDisk = [](const std::string& archive) { return test::Noise(archive.size(), 2); },
     .transfers = {"HEAD", "HEAD", "0"},
     .damaged = true},
    {.name = "AShortFileEndingWhereARangeStatesIt",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .servedBytes = 70,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length = serving.wholeSize;
         },
     .transfers = {"HEAD", "50", "HEAD", "0"},
     .lines = {"下载的应答说包长70字节"},
     .damaged = true},
    {.name = "AShortFileEndingWhereARefusalStatesIt",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 70); },
     .servedBytes = 70,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length = serving.wholeSize;
         },
     .transfers = {"HEAD", "70", "HEAD", "0"},
     .lines = {"服务器说文件到70字节为止"},
     .damaged = true},
    {.name = "AShortFileEndingWhereABare416FollowsACleanEnd",
     .onDisk = [](const std::string& archive) { return FirstBytes(archive, 50); },
     .servedBytes = 70,
     .serve =
         [](auto& request, auto& reply, auto& serving) {
           if (IsHead(request)) reply.file->length = serving.wholeSize;
           if (reply.status == 206) reply.headers = {{"Content-Range", "bytes 50-69/*"}};
           if (reply.status == 416) reply.headers.clear();
         },
     .transfers = {"HEAD", "50", "HEAD", "70", "HEAD", "0"},
     .lines = {"服务器说文件到70字节为止"},
     .damaged = true},
    {.name = "APackageReplacedBetweenTwoRanges",
     .bytes = kOverACut,
     .serve =
         [](auto& request, auto&, auto& serving) {
           if (IsHead(request) && serving.heads == 2)
             CopyFile(serving.replacement, serving.archive);
         },
     .transfers = {"HEAD", "0", "HEAD", "10240000", "HEAD", "0", "HEAD", "10240000"},
     .damaged = true,
     .replaced = true},
};

class Replies : public Download, public testing::WithParamInterface<Sequence> {
 protected:
  Replies() {
    const Sequence& row = GetParam();
    const Release before = game.release;
    serving.archive = game.Patch({{"file", test::Noise(row.bytes)}});
    const std::string whole = ReadText(serving.archive);
    serving.wholeSize = whole.size();
    // The same version made again, with other bytes.
    const auto anotherArchive = [&](std::size_t bytes, const std::string& folder) {
      Release other = game.release;
      other.files["file"] = ToBytes(test::Noise(bytes, 7));
      other.PublishPatch(before, test::TempPath(folder));
      return test::TempPath(folder + "/1.0.1.zip");
    };
    if (row.replaced) serving.replacement = anotherArchive(row.bytes, "replacement");
    if (row.servedBytes > 0) WriteText(serving.archive, whole.substr(0, row.servedBytes));
    if (row.onDisk) PutLocal("tempPath/1.0.1.zip", row.onDisk(whole));
    if (row.earlierBytes > 0)
      PutLocal("tempPath/1.0.1.zip", ReadText(anotherArchive(row.earlierBytes, "earlier")));
    diskAtStart = BytesOnDisk(Local("tempPath/1.0.1.zip"));
    sizeAtStart = BytesOnDisk(serving.archive);
    game.server.Intercept(".zip", [this](const HttpRequest& request, HttpReply& reply) {
      if (serving.begun < 0) serving.begun = serving.clock;
      ++(request.method == "HEAD" ? serving.heads : serving.gets);
      if (!mended) GetParam().serve(request, reply, serving);
    });
    if (row.servedBytes > 0) mend = [this, whole] { WriteText(serving.archive, whole); };
  }

  // SIZE and DISK in a row's text, as numbers.
  std::string Figures(std::string text) const {
    for (const auto& [name, value] : {std::pair{"SIZE", sizeAtStart}, {"DISK", diskAtStart}}) {
      if (const std::size_t at = text.find(name); at != std::string::npos)
        text.replace(at, std::strlen(name), std::to_string(value));
    }
    return text;
  }

  // Runs frames until the game restarts or asks the player. The clock stands still while a request
  // is under way and moves a second at a time while none is, so that the host's waits pass in
  // whole seconds and the same replies always take the same time.
  void Run() {
    constexpr double kLongest = 300;
    const auto over = [&] { return restarts > 0 || FindPopUp() != nullptr; };
    packagesEnded = test::CountLogged("最后一个，开始解压");
    while (!over()) {
      Await([&] { return Look(), WebRequestsUnderWay() == 0; });
      // Frames enough for the host to act on what arrived, and for the watchdog to look.
      for (int frame = 0; frame < 12 && WebRequestsUnderWay() == 0 && !over(); ++frame) {
        test::Skip(0);
        Look();
      }
      if (WebRequestsUnderWay() > 0 || over()) continue;
      if (Clock::realTime() > kLongest) throw Error("the download does not end");
      test::Skip(1);
      Look();
    }
  }

  // Takes down what the frame showed and logged.
  void Look() {
    serving.clock = Clock::realTime();
    const std::vector<std::string> log = test::LogLines();
    for (std::size_t line = stamped.size(); line < log.size(); ++line)
      stamped.emplace_back(log[line], Clock::realTime());
    const std::uint64_t onDisk = BytesOnDisk(Local("tempPath/1.0.1.zip"));
    const std::uint64_t served = BytesOnDisk(serving.archive);
    if (test::CountLogged("最后一个，开始解压") > packagesEnded) {
      if (!taken) taken = {onDisk, served};
      return;
    }
    const HotLoad* screen = Scene::FindComponent<HotLoad>();
    if (!screen) return;
    // The screen shows a whole package only when its file is whole.
    const std::string& text = screen->tipLabel2->text();
    const std::size_t at = text.find("进度:");
    const double shown =
        at == std::string::npos ? 0 : std::stod(text.substr(at + std::strlen("进度:")));
    // The label adds 0.01, so that 99.995 % reads as 100.01: only the bar says that it is full.
    const bool full = screen->progressBar->fillAmount() >= 1;
    if (shown > 100.015 || (full && onDisk != served)) shownFull.push_back(text);
  }

  double StampOf(std::string_view text) const {
    for (const auto& [line, time] : stamped)
      if (line.find(text) != std::string::npos) return time;
    return -1;
  }

  Serving serving;
  std::uint64_t diskAtStart = 0;
  std::uint64_t sizeAtStart = 0;
  std::atomic<bool> mended = false;
  std::function<void()> mend = [] {};
  std::vector<std::pair<std::string, double>> stamped;  // Log lines, with the clock when logged.
  std::vector<std::string> shownFull;
  // The bytes on disk when the package was first taken as whole, and those that the server held.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> taken;
  int packagesEnded = 0;
};

INSTANTIATE_TEST_SUITE_P(Download, Replies, testing::ValuesIn(kSequences),
                         testing::PrintToStringParamName());

TEST_P(Replies, EndThePackageWhereTheServerSaysSo) {
  const Sequence& row = GetParam();
  Boot();
  Run();
  EXPECT_THAT(shownFull, IsEmpty());
  // The file as it was taken for the package, and the first report, before any question.
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->first, taken->second);
  const std::vector<Json> reports = Reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.at(0).At("size").AsDouble(),
            static_cast<double>(row.reportsAll ? sizeAtStart : sizeAtStart - diskAtStart));
  const double downloaded = StampOf("Zip--BreakpointResume:下载成功") - StampOf("从第1个开始");
  EXPECT_EQ(reports.at(0).At("cost"), Json(FloorToInt(downloaded + 0.5)));

  if (row.damaged) {
    const TipPopUp& question = AwaitPopUp();
    EXPECT_EQ(question.popUpLabel->text(), "更新包已损坏，是否重新下载");
    EXPECT_THAT(ListFolder(Local("tempPath")), IsEmpty());
    mended = true;
    mend();
    Press(*question.sureBtn);
    Run();
    EXPECT_EQ(Scene::FindComponents<HotLoad>().size(), 1U);
  } else {
    EXPECT_EQ(FindPopUp(), nullptr);
    EXPECT_EQ(HotLoadManager::Instance().CurSize, sizeAtStart);
  }
  ASSERT_EQ(restarts, 1);
  const ZipReader served(serving.archive);
  const Bytes content = served.Read(*served.Find("file"));
  EXPECT_TRUE(ReadLocal("file") == std::string(content.begin(), content.end()));

  std::vector<std::string> expected;
  for (const std::string& transfer : row.transfers)
    expected.push_back(transfer == "HEAD" ? transfer : Figures("bytes=" + transfer + "-"));
  EXPECT_EQ(Transfers(), expected);

  // The lines in order; and only these say that the package's length is other than the HEAD's.
  auto line = stamped.begin();
  for (const std::string& text : row.lines) {
    line = std::find_if(line, stamped.end(), [&](const auto& stamp) {
      return stamp.first.find(Figures(text)) != std::string::npos;
    });
    ASSERT_NE(line, stamped.end()) << Figures(text);
    ++line;
  }
  for (const auto& [text, time] : stamped) {
    if (text.find("HEAD报的是") == std::string::npos) continue;
    EXPECT_TRUE(std::any_of(row.lines.begin(), row.lines.end(), [&](const std::string& expected) {
      return text.find(Figures(expected)) != std::string::npos;
    })) << text;
  }

  // Each restart of the watchdog comes in the first second after its wait.
  std::vector<int> waits;
  for (auto stamp = stamped.begin(); stamp != stamped.end(); ++stamp) {
    if (stamp->first.find(kWatchdogLine) == std::string::npos) continue;
    const double waited = stamp->second - std::prev(stamp)->second;
    waits.push_back(static_cast<int>(std::ceil(waited - 1e-6)) - 1);
  }
  EXPECT_EQ(waits, row.watchdogWaits);
}

}  // namespace
