// What every test can use. Each test runs in a process of its own, which starts with an empty
// scene, a clock that steps 1/60 s per frame, a fixed random seed, and a temporary folder that
// holds the persistent data folder and a folder of extra built-in resources.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/function_ref.h"

namespace test {

// A path inside this test's temporary folder, which is removed afterwards.
std::string TempPath(std::string_view name = {});
// Writes a file there, with the folders above it, and returns its path.
std::string WriteTempFile(std::string_view name, std::string_view content);
// Adds a built-in resource for this test, such as "scenes/Test.json".
void AddResource(std::string_view fileName, std::string_view content);

void RunFrames(int count = 1);
// Runs frames until that much time has passed on the clock.
void RunFor(double seconds);
// Runs one frame that takes that long.
void Skip(double seconds);
// Runs frames until the condition holds, for things that happen outside the process or on other
// threads. The clock stands still meanwhile unless `frameSeconds` is given. False when a minute of
// real time was not enough.
[[nodiscard]] bool RunUntil(engine::FunctionRef<bool()> condition, double frameSeconds = 0);

// The lines logged so far: all of them, or the errors only.
std::vector<std::string> LogLines();
std::vector<std::string> LoggedErrors();
// How many lines contain the text.
int CountLogged(std::string_view text);
void ClearLog();

// The message of the exception that `action` throws; empty when it throws none.
std::string ErrorOf(engine::FunctionRef<void()> action);

// EXPECT_TRUE(Contains(ErrorOf(...), "7.json")), with both texts in the failure message.
testing::AssertionResult Contains(std::string_view text, std::string_view part);

}  // namespace test
