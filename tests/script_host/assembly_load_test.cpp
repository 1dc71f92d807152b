/*
 * Boots the real start-up against a test server and checks when the game's C# assembly is started,
 * refused, retried or replaced. The game tests compile a small HotFix_Main through GameTest, steer
 * the host with server answers, local files and messages, and then read the log. Said() returns
 * the game's lines and clears the whole log, so counts of logged lines have to come before it.
 * Settings and Application hold process-wide state, which the tests set ahead of the boot.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "framework/data_manager.h"
#include "framework/game_web_socket.h"
#include "framework/settings.h"
#include "host/scripting/development_address.h"
#include "platform/base/digest.h"
#include "platform/system/java_bridge.h"
#include "tests/script_host/game_test.h"

using namespace engine;
using test::CountLogged;
using testing::ElementsAre;

namespace {

using AssemblyLoad = test::GameTest;

constexpr char kDll[] = "HotFix_Tessary.dll";
constexpr char kStarted[] = "启动 HotFix_Main 完成";
constexpr char kSaysItsHost[] = "static void init(SceneObject host) { Say(host.name); }";

// The addresses at which this process listens on the debugging port.
std::vector<std::string> DebuggingListeners() {
  std::vector<std::string> addresses;
  // Tries descriptors 0 to 1023 and lets the system say which are sockets: getsockname fails for a
  // closed one or a plain file, and the loop moves on.
  for (int descriptor = 0; descriptor < 1024; ++descriptor) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) continue;
    int listening = 0;
    // getsockname has written the address's size here; getsockopt needs that of the int.
    size = sizeof listening;
    getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size);
    // SO_ACCEPTCONN is nonzero for a listening socket, so a mere connection on this port does not
    // count. The port is kept in network byte order.
    if (listening && ntohs(address.sin_port) == 56000)
      addresses.push_back(inet_ntoa(address.sin_addr));
  }
  return addresses;
}

TEST_F(AssemblyLoad, ACheckedAssemblyIsStartedAndReported) {
  Play(
      "static void init(SceneObject host) { Say(host.name + "
      "Main.instance.gameWebSocket.netCutTime); }");
  // Play waits for a log line, not for the server, so the second report needs its own wait.
  Await([&] { return game.server.Requests("/maidian").size() == 2; });
  EXPECT_TRUE(test::Contains(game.server.Requests("/maidian")[1].body, R"("action":2)"));
  EXPECT_EQ(CountLogged(kStarted), 1);
  EXPECT_THAT(test::LoggedErrors(), ElementsAre());
  EXPECT_EQ(Said(), "Main60");
  EXPECT_THAT(DebuggingListeners(), ElementsAre());
}

TEST_F(AssemblyLoad, TheDebuggingPortListensOnLoopbackOnly) {
  Settings::Current().remoteDebugging = true;
  Play(kSaysItsHost);
  Await([] { return !DebuggingListeners().empty(); });
  EXPECT_THAT(DebuggingListeners(), ElementsAre("127.0.0.1"));
  EXPECT_EQ(Said(), "Main");
}

TEST_F(AssemblyLoad, NothingRunsUntilTheCheckAndTheLoadSucceedAndEachFailureOffersRetry) {
  const std::string code(AsText(CompileGame(kSaysItsHost).code));
  // Without its last 100 bytes the assembly is damaged, yet the server can still vouch for the
  // digest of what is left.
  const std::string cut = code.substr(0, code.size() - 100);
  // Checks the refusal on show, then presses the button that tries again. Said() clears the log,
  // so each reason is sought among the lines of its own attempt.
  const auto expectRefusal = [&](std::string_view reason) {
    auto& popUp = AwaitPopUp();
    EXPECT_THAT(test::LoggedErrors(), testing::Contains(testing::HasSubstr(std::string(reason))));
    EXPECT_EQ(Said(), "") << reason;
    Press(*popUp.sureBtn);
  };

  // What changes while a question is open takes effect at the next attempt. First the file is
  // missing; then the cut file meets the digest of the whole one, an empty digest, its own digest,
  // and a failed request.
  Vouch(Md5(AsBytes(code)));
  Boot();
  AwaitPopUp();
  PutLocal(kDll, cut);
  expectRefusal("No such file");
  AwaitPopUp();
  Vouch("");
  expectRefusal("its digest is");
  AwaitPopUp();
  Vouch(Md5(AsBytes(cut)));
  expectRefusal("has no digest");
  AwaitPopUp();
  // The record fetched last time would match this file.
  Answer("/rootConfig.json", {.status = 500});
  expectRefusal("not a whole assembly");
  AwaitPopUp();
  PutLocal(kDll, code);
  std::string digest = Md5(AsBytes(code));
  std::ranges::transform(digest, digest.begin(), toupper);
  Vouch(digest);
  // Counted ahead of expectRefusal, whose Said() clears the log.
  Await([] { return CountLogged("The root configuration request failed") > 0; });
  EXPECT_EQ(CountLogged(fmt::format("The root configuration request failed: HTTP/1.1 500 Internal "
                                    "Server Error. It went to {}, the game server that the "
                                    "settings testHost and testPort name.",
                                    game.server.Url("/tqpatches/tqor/rootConfig.json"))),
            1);
  expectRefusal("could not be fetched");

  AwaitLog(kStarted);
  EXPECT_EQ(Said(), "Main");
  // Five refusals and one start make six attempts.
  EXPECT_EQ(game.server.Requests("/patches").size(), 6U);
}

TEST_F(AssemblyLoad, AnExceptionFromInitEndsTheStartBeforeItsReport) {
  // Play returns although init throws: it waits for the line that opens the start, while kStarted
  // is the one that closes it.
  Play(R"(static void init(SceneObject host) { throw new Exception("no game today"); })");
  EXPECT_EQ(CountLogged("no game today"), 1);
  EXPECT_EQ(CountLogged(kStarted), 0);
  EXPECT_EQ(FindPopUp(), nullptr);
}

TEST_F(AssemblyLoad, ALoginDuringPlayStartsAFreshDomainBesideTheOldOne) {
  Main& main = Play(R"(
      static int starts;
      static void init(SceneObject host) {
        Say("init " + ++starts + " " + DataManager.cloudUserId);
        host.AddComponent<Ticker>().name = "ticker" + DataManager.cloudUserId;
        Main.instance.onApplicationPause += paused => Say("paused " + DataManager.cloudUserId);
      }
      static void OnAndroidToLumoCommon(string text) {
        Say(Main.instance.GetComponent<Ticker>().name);
      })",
                    R"(class Ticker : SceneComponent {
        public string name;
        void OnUpdate() {
          GC.Collect();
          if (DataManager.IsSwitchAccount) HotFix_Main.Say(name + " on " + sceneObject.name);
        }
      })");
  EXPECT_EQ(Said(), "init 1 ");
  const auto firstClient = main.gameWebSocket;

  // Two logins in one frame run the road twice at once; the game starts once.
  JavaBridge::PostMessage("Main", "onSDKLoginSuccess", R"({"userId": "6"})");
  // The first login is still queued; this call queues the second and runs the frame that delivers
  // both.
  SendMessage("onSDKLoginSuccess", R"({"userId": "7"})");
  Await([&] {
    return CountLogged(kStarted) > 0 && game.server.Requests("/rootConfig.json").size() == 3;
  });
  test::RunFrames(5);
  EXPECT_THAT(test::LoggedErrors(), ElementsAre());
  // The counter is 1 again because a static belongs to its domain, and the id is that of the later
  // login.
  EXPECT_EQ(Said(), "init 1 7");
  EXPECT_NE(main.gameWebSocket, firstClient);

  DataManager::IsSwitchAccount = true;
  SendMessage("OnAndroidToLumoCommon");
  // The new domain's entry answers first. Then both tickers update in that frame: the old one was
  // named while the id was empty, the new one with 7.
  EXPECT_EQ(Said(), "ticker7|ticker on Main|ticker7 on Main");
}

TEST_F(AssemblyLoad, LocalResourceModePrefersTheDataFolderAndReadsSymbolsByThemselves) {
  static constexpr char kSource[] = R"(static void init(SceneObject host) {{
        Say("{}");
        throw new Exception();
      }})";
  const test::Assembly packed = CompileGame(fmt::format(kSource, "packed"));
  const test::Assembly own = CompileGame(fmt::format(kSource, "own"));
  test::WriteZip(game.packagePath,
                 {{"assets/HotFix_Tessary.dll", std::string(AsText(packed.code))},
                  {"assets/HotFix_Tessary.pdb", std::string(AsText(packed.symbols))}});
  channelJson = R"({"UseLocalRes": 0})";
  Boot();
  AwaitLog("System.Exception");
  // The members begin on the first line of the generated source, so the throw, their third line,
  // is game.cs:3.
  EXPECT_EQ(CountLogged("game.cs:3"), 1);
  EXPECT_EQ(Said(), "packed");

  // The packed symbols belong to another assembly.
  WriteBytes(Application::persistentFolder + "/" + kDll, own.code);
  SendMessage("onSDKLoginSuccess", "{}");
  // Said() has cleared the first start's lines, so this counts the second start alone.
  EXPECT_EQ(CountLogged("game.cs:3"), 0);
  EXPECT_EQ(Said(), "own");
  EXPECT_EQ(game.server.Requests("/rootConfig.json").size(), 0U);
}

TEST_F(AssemblyLoad, AMissingDevelopmentAssemblyIsLoggedWithItsAddress) {
  Application::platform = PlatformKind::Linux;
  Application::programDataFolder = Application::persistentFolder;
  Boot();
  AwaitPopUp();
  EXPECT_EQ(CountLogged("url:" + DevelopmentAddress(kDll)), 1);
  EXPECT_EQ(CountLogged("启动 HotFix_Main"), 0);
}

TEST(DevelopmentAddress, DependsOnThePlatform) {
  Application::programDataFolder = "/p/data";
  Application::packagePath = "/app.zip";
  // Raw strings, so each backslash is a character of the address. The desktop forms turn the
  // slashes of "/p/data" into backslashes, while the later "/N" keeps its own.
  const std::pair<PlatformKind, std::string> cases[] = {
      {PlatformKind::MacOsEditor, R"(file:///\p\data/../../HotFix_Tessary/HotFix_Tessary/bin/N)"},
      {PlatformKind::WindowsEditor, R"(file:\\\\p\data\..\..\HotFix_Tessary\HotFix_Tessary\bin/N)"},
      {PlatformKind::Windows, R"(file:\\\\p\data\../N)"},
      {PlatformKind::Linux, R"(file:\\\\p\data\../N)"},
      {PlatformKind::Ios, "/p/data/assets/N"},
      {PlatformKind::Android, "jar:file:///app.zip!/assets/N"},
  };
  for (const auto& [platform, address] : cases) {
    Application::platform = platform;
    EXPECT_EQ(DevelopmentAddress("N"), address);
  }
}

}  // namespace
