// Starting other programs. No shell is involved: the first argument names the program, which is
// looked for in PATH, and the others reach it as they stand.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ProcessResult {
  int exitCode = 0;    // 128 plus the signal's number when a signal ended the program
  std::string output;  // its standard output
  std::string errors;  // its standard error, when it was kept
};

struct RunOptions {
  // Variables given to the program in place of, or beside, those of this process.
  std::vector<std::pair<std::string, std::string>> environment;
  // Whether to keep the standard error in the result; otherwise it goes where ours goes.
  bool keepErrors = false;
};

struct EndedProcess {
  int exitCode = 0;
  std::string errors;  // what it wrote to its standard error
};

// Waits for the program to end. Throws when it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& arguments, const RunOptions& options = {});

// Leaves the program running on its own. Throws when it cannot be started.
void StartProcess(const std::vector<std::string>& arguments);
// The same, and when the program has ended and closed its standard error, `onEnd` runs on the main
// thread.
void StartProcess(const std::vector<std::string>& arguments,
                  std::function<void(const EndedProcess&)> onEnd);

}  // namespace engine
