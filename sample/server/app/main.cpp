/*
 * Runs the sample server from the command line until SIGINT or SIGTERM arrives. main parses the
 * options and turns an exception into a message and exit code 1, while Serve owns the server and
 * prints requests with the status of their replies.
 */
#include <fmt/format.h>
#include <signal.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>

#include "sample/server/game_server.h"

namespace {

void Serve(const sample::ServerOptions& options) {
  // Blocked before the server starts, so that none of its threads takes these signals.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  sample::GameServer server(options);
  // Runs after routing, so the printed status is the one chosen there.
  server.Intercept("", [](const sample::HttpRequest& request, const sample::HttpReply& reply) {
    fmt::print("{} {} -> {}\n", request.method, request.target, reply.status);
  });
  fmt::print("listening on {}\n", server.host());

  int received = 0;
  // Takes the blocked signal without a handler, so the function returns normally and the server's
  // destructor ends its threads.
  sigwait(&endSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  sample::ServerOptions options{.port = 8080};
  CLI::App commandLine("The sample game's server, on loopback only.");
  commandLine.add_option("--patches", options.patchFolder, "The archives and rootConfig.json")
      ->required()
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--port", options.port, "0 picks a free port")->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  // Flushes at each line, also into a pipe or file, where output would otherwise be held back.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    Serve(options);
  } catch (const sample::PortUnavailable& error) {
    fmt::print(
        stderr,
        "cannot serve on port {}: {}; choose another with --port, or --port 0 for a free one\n",
        options.port, error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "cannot serve on port {}: {}\n", options.port, error.what());
    return 1;
  }
}
