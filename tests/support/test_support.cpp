#include "tests/support/test_support.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/random.h"

namespace test {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60;

std::string tempFolder;

std::mutex logMutex;
std::vector<std::string> lines;
std::vector<std::string> errors;

void Record(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(logMutex);
  lines.emplace_back(line);
  if (level == LogLevel::Error) errors.emplace_back(line);
}

class FreshProcess : public testing::Environment {
  void SetUp() override {
    tempFolder = testing::TempDir() + "tessary-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tempFolder.data()), nullptr);
    Application::version = "1.0.0";
    Application::persistentFolder = TempPath("data");
    Application::programDataFolder = TempPath("program/data");
    CreateFolder(Application::persistentFolder);
    BuiltIn().AddFolder(TempPath("resources"));
    Clock::StepBy(kFrameSeconds);
    Random::Seed(1);
    SetLogListener(Record);
  }

  void TearDown() override {
    Loop::Shutdown();
    SetLogListener({});
    RemovePath(tempFolder);
  }
};

}  // namespace

std::string TempPath(std::string_view name) {
  return name.empty() ? tempFolder : fmt::format("{}/{}", tempFolder, name);
}

std::string WriteTempFile(std::string_view name, std::string_view content) {
  std::string path = TempPath(name);
  CreateFolder(FolderOf(path));
  FileReplacement file(path);
  file.Write(AsBytes(content));
  file.Commit(FileReplacement::Flush::Later);
  return path;
}

void AddResource(std::string_view fileName, std::string_view content) {
  WriteTempFile(fmt::format("resources/{}", fileName), content);
}

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Loop::RunFrame();
}

void RunFor(double seconds) {
  const double end = Clock::time() + seconds - 1e-9;
  do {
    Loop::RunFrame();
  } while (Clock::time() < end && Clock::deltaTime() > 0);
}

void Skip(double seconds) {
  Clock::StepBy(seconds);
  Loop::RunFrame();
  Clock::StepBy(kFrameSeconds);
}

bool RunUntil(FunctionRef<bool()> condition, double frameSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Skip(frameSeconds);
    std::this_thread::yield();
  }
  return true;
}

std::vector<std::string> LogLines() {
  const std::scoped_lock lock(logMutex);
  return lines;
}

std::vector<std::string> LoggedErrors() {
  const std::scoped_lock lock(logMutex);
  return errors;
}

int CountLogged(std::string_view text) {
  const std::scoped_lock lock(logMutex);
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(text) != line.npos;
  }));
}

void ClearLog() {
  const std::scoped_lock lock(logMutex);
  lines.clear();
  errors.clear();
}

std::string ErrorOf(FunctionRef<void()> action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

testing::AssertionResult Contains(std::string_view text, std::string_view part) {
  if (text.find(part) != text.npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << '"' << text << "\" does not contain \"" << part << '"';
}

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new test::FreshProcess);
  return RUN_ALL_TESTS();
}
