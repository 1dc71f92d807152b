// Kills the real program on its way through copy, download and extraction.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "tests/start_up/support/published_game.h"
#include "tests/support/test_support.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

std::string Local(const std::string& path) { return test::TempPath("data/ABResources/" + path); }

// The game, with the test's data folder and package.
class GameProcess {
 public:
  // Starts the program on a fresh log file and returns without waiting for it. The settings file
  // gives it the port of the test's own server.
  explicit GameProcess(const test::PublishedGame& game) {
    const std::string settings = test::WriteTempFile(
        "settings.json", Json::Object({{"testPort", game.server.port()}}).Dump());
    std::vector<std::string> arguments = {InstallFolder() + "/bin/tessary",
                                          "--platform=android",
                                          "--headless",
                                          "--size=45x80",
                                          "--package=" + game.packagePath,
                                          "--settings=" + settings,
                                          "--data=" + test::TempPath("data")};
    // posix_spawn wants a null-terminated array of writable strings. The pointers lead into
    // `arguments`, which must therefore stay unchanged until the spawn has returned.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // There is no O_CREAT here: the file exists because the initializer of log_ has already
    // written it. The actions run in this order, so stderr becomes a copy of the opened log and
    // shares its write position.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&id_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw FileError(arguments[0], "run", error);
  }

  // Ends the child when a test leaves early, for example when Await throws. The check matters
  // because kill() with the id 0 would signal the test's own process group.
  ~GameProcess() {
    if (id_ != 0) End(SIGKILL);
  }

  bool Logged(std::string_view text) const {
    return ReadText(log_).find(text) != std::string::npos;
  }

  void Await(FunctionRef<bool()> condition, std::chrono::microseconds interval) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!condition()) {
      // The condition is tried before this check, so a game that reached the state and then ended
      // still counts. Otherwise an ended game or three minutes without success throws with the
      // log, and the test cannot hang.
      if (HasEnded() || std::chrono::steady_clock::now() > deadline) {
        throw Error("the game got no further than this:\n{}", ReadText(log_));
      }
      std::this_thread::sleep_for(interval);
    }
  }

  // Returns the wait status.
  int End(int signal) {
    int status = 0;
    kill(id_, signal);
    // Setting id_ to 0 keeps the destructor from signalling a reaped process. The wait blocks
    // until the child is gone, so it changes no more files once this returns.
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

 private:
  bool HasEnded() const {
    siginfo_t state{};
    // WNOWAIT leaves an ended child to be reaped by End. With WNOHANG the call returns at once,
    // and si_pid keeps its 0 while the child still runs.
    waitid(P_PID, id_, &state, WEXITED | WNOHANG | WNOWAIT);
    return state.si_pid != 0;
  }

  const std::string log_ = test::WriteTempFile("log", "");
  pid_t id_ = 0;
};

// The game is killed as soon as `path` appears in the resource folder, or has at least `bytes`.
struct KillPoint {
  const char* name;
  const char* path;
  std::uintmax_t bytes = 0;
  bool stallThere = false;  // The server holds the download at that length.
};

// PrintToStringParamName builds the test names from this output, so a name may hold only letters,
// digits and underscores.
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

// A patch brings 350 files of 600 noise bytes, about 210,000 bytes, so a length of 100'000 lies
// near the middle of its download. "0/150" is the middle one of the 300 files in its folder.
const KillPoint kKillPoints[] = {
    {"CopyBegun", "manifest.json"},
    {"CopyHalfDone", "0/150"},
    {"CopyBeforeMarker", "version.json"},
    {"CopyDone", "CopyResEndFile.json"},
    {"FirstDownloadHalfDone", "tempPath/1.0.1.zip", 100'000, true},
    {"SecondDownloadBegun", "tempPath/1.0.2.zip", 0, true},
    {"SecondDownloadHalfDone", "tempPath/1.0.2.zip", 100'000, true},
    {"Unpacking", "tempPath/.staging/100"},
    {"FirstPatchGoingIn", "1/000"},
    {"FirstPatchBeforeVersion", "z1"},
    {"SecondPatchGoingIn", "2/000"},
    {"SecondPatchBeforeVersion", "z2"},
};

class Killed : public testing::TestWithParam<KillPoint> {
 protected:
  // Keeps a copy of the release after each step, so releases[n] is what version 1.0.n should
  // contain.
  Killed() {
    game.Pack(FilesOfVersion(0));
    releases.push_back(game.release);
    for (const int version : {1, 2}) {
      game.Patch(FilesOfVersion(version));
      releases.push_back(game.release);
    }
  }

  // Each version brings a folder of its own, and changes the files that all share.
  static test::Files FilesOfVersion(int version) {
    test::Files files = {{fmt::format("z{}", version), "last by name"}};
    for (int i = 0; i < 300; ++i) {
      // The seeds 1 to 300 stay apart from those of the shared files, which start at 1000, 2000
      // and 3000 for the versions 0, 1 and 2. A shared file thus tells which version it came from.
      files[fmt::format("{}/{:03}", version, i)] = test::Noise(600, 1 + i);
      if (i < 50)
        files[fmt::format("shared/{:03}", i)] = test::Noise(600, 1000 * (version + 1) + i);
    }
    return files;
  }

  void RunUntilKilled(const KillPoint& point) {
    if (point.stallThere) {
      game.server.Intercept(FileNameOf(point.path),
                            [&](const auto& request, sample::HttpReply& reply) {
                              if (request.method == "GET")
                                reply.delivery = sample::Delivery::StallInBody;
                              // With `bytes` at 0 the offset becomes 1, so the body begins before
                              // it stalls.
                              reply.faultOffset = std::max<std::uintmax_t>(point.bytes, 1);
                            });
    }
    GameProcess process(game);
    const auto reached = [&] {
      std::error_code absent;
      // For a missing file the size is the largest possible number, which would pass the
      // comparison; hence the check of `absent` as well.
      const std::uintmax_t size = std::filesystem::file_size(Local(point.path), absent);
      // On a busy machine the moment can be missed; the game is then killed later.
      return (!absent && size >= point.bytes) || !game.server.Requests("/rootConfig.json").empty();
    };
    process.Await(reached, 500us);  // The states worth catching last for milliseconds.
    process.End(SIGKILL);
    // Lifts the stall, so the next start can finish the download. It also drops the lambda, which
    // refers to `point`.
    game.server.Intercept(FileNameOf(point.path), nullptr);
  }

  // Once the marker is there, no file may be missing, torn, or older than "version.json" says.
  void ExpectNothingOlderThanTheVersion() const {
    if (!FileExists(Local("CopyResEndFile.json"))) return;
    const std::string version = Json::ParseFile(Local("version.json")).At("version").AsString();
    // The last digit is the index into `releases`: "1.0.2" gives 2. This holds for single-digit
    // patch numbers.
    const auto installed = releases.begin() + (version.back() - '0');
    for (const auto& [path, content] : installed->files) {
      // A kill while a patch goes in leaves newer files beside the old version number. With
      // "1.0.0" on record, a shared file may thus have the content of release 0, 1 or 2.
      const auto matches = [&, &path = path](const Release& release) {
        return release.files.at(path) == ReadBytes(Local(path));
      };
      EXPECT_TRUE(std::any_of(installed, releases.end(), matches)) << path << " at " << version;
    }
  }

  test::PublishedGame game;
  std::vector<Release> releases;
};

INSTANTIATE_TEST_SUITE_P(StartUp, Killed, testing::ValuesIn(kKillPoints),
                         testing::PrintToStringParamName());

TEST_P(Killed, TheNextStartEndsWithExactlyTheRightFiles) {
  RunUntilKilled(GetParam());
  ExpectNothingOlderThanTheVersion();

  GameProcess next(game);
  next.Await([&] { return next.Logged("进入游戏流程6"); }, 50ms);
  // A wait status of 0 means that the game exited by itself with code 0, so it has to handle
  // SIGTERM rather than die of it.
  EXPECT_EQ(next.End(SIGTERM), 0) << ReadText(test::TempPath("log"));

  Release found;
  found.AddFolder(Local(""));
  EXPECT_EQ(AsText(found.files["version.json"]), R"({"version":"1.0.2"})");
  // These three records are not among the release's files. Erasing each must remove one entry,
  // which also proves that it was there.
  for (const char* record : {"version.json", "manifest.json", "CopyResEndFile.json"}) {
    EXPECT_EQ(found.files.erase(record), 1U) << record;
  }
  // The comparison covers the whole folder, so a left-over download or staging file fails it too.
  EXPECT_TRUE(found.files == game.release.files);
}

}  // namespace
