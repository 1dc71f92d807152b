/*
 * Runs the registered benchmarks and prints each figure beside its bound. Registration objects
 * fill a list before main starts; main then forks a child for each chosen entry, and RunAlone
 * gives that child its output, temporary folder and clock. Repeated timing goes through Google
 * Benchmark with a reporter that keeps the best round, and the replaced operator new counts
 * allocations. A missed bound changes just the printed word, while a benchmark that does not
 * finish makes main return a failure.
 */
#include "bench/support/bench.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"

namespace bench {
namespace {

using namespace engine;

// One counter per thread, so that work on other threads does not disturb CountAllocations.
thread_local long allocations = 0;
std::string tempFolder;
int report = STDOUT_FILENO;

// The list is a local static because registrations in other files may run before this file's
// globals are set up.
std::vector<std::pair<std::string_view, void (*)()>>& Registered() {
  static std::vector<std::pair<std::string_view, void (*)()>> registered;
  return registered;
}

class BestTime : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With five repetitions the library also reports aggregates such as the mean, which are not
      // measured rounds.
      if (run.run_type != Run::RT_Iteration) continue;
      seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }

  double seconds = INFINITY;
};

double Measure(FunctionRef<void(benchmark::State&)> loop) {
  benchmark::RegisterBenchmark("work", loop)->MinTime(0.1)->Repetitions(5)->UseRealTime();
  BestTime best;
  benchmark::RunSpecifiedBenchmarks(&best, ".");
  // Clears the list so that the next call runs its own work alone. The loop is only referred to,
  // which is enough because it has finished by now.
  benchmark::ClearRegisteredBenchmarks();
  return best.seconds;
}

void Print(bool met, std::string_view what, double figure, std::string_view bound, double target) {
  ::dprintf(report, "%s\n",
            fmt::format("{:<7}{:>9.2f}  {:<14} {}", met ? "ok" : "MISSED", figure,
                        fmt::format("{} {}", bound, target), what)
                .c_str());
}

int RunAlone(void (*run)()) {
  // The real output is duplicated before standard output is pointed at /dev/null, so Print still
  // reaches it while everything else written there disappears.
  report = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
  tempFolder = "/tmp/tessary-bench-XXXXXX";
  // Replaces the X characters in the string itself, so TempPath is usable only from here on.
  if (!::mkdtemp(tempFolder.data())) throw FileError(tempFolder, "create the folder", errno);
  Application::version = "1.0.0";
  Application::persistentFolder = TempPath("data");
  CreateFolder(Application::persistentFolder);
  Clock::StepBy(1.0 / 60);

  // Stays a failure unless the benchmark returns normally.
  int status = EXIT_FAILURE;
  Guarded([&] {
    run();
    status = EXIT_SUCCESS;
  });
  Loop::Shutdown();
  RemovePath(tempFolder);
  return status;
}

}  // namespace

Registration::Registration(const char* name, void (*run)()) {
  Registered().emplace_back(name, run);
}

double Time(Work work) {
  return Measure([&](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) work();
  });
}

double Time(Work reset, Work work) {
  return Measure([&](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
      state.PauseTiming();
      reset();
      state.ResumeTiming();
      work();
    }
  });
}

double TimeOnce(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long CountAllocations(Work work) {
  const long before = allocations;
  work();
  return allocations - before;
}

void AtMost(std::string_view what, double figure, double target) {
  Print(figure <= target, what, figure, "at most", target);
}

void AtLeast(std::string_view what, double figure, double target) {
  Print(figure >= target, what, figure, "at least", target);
}

std::string TempPath(std::string_view name) { return fmt::format("{}/{}", tempFolder, name); }

}  // namespace bench

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++bench::allocations;
  // malloc may return null for a size of 0, which would look like a lack of memory, so at least
  // one byte is requested.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
  int result = EXIT_SUCCESS;
  for (const auto& [name, run] : bench::Registered()) {
    if (argc > 1 && std::find(argv + 1, argv + argc, name) == argv + argc) continue;
    const pid_t child = ::fork();
    // The child leaves main here and never goes on to the other benchmarks.
    if (child == 0) return bench::RunAlone(run);
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal; the remaining
    // benchmarks still run.
    if (child < 0 || ::waitpid(child, &status, 0) < 0 || status != 0) {
      engine::LogError("{} failed", name);
      result = EXIT_FAILURE;
    }
  }
  return result;
}
