/*
 * Runs the built tessary_server on a loopback port that a socket of this process already holds,
 * and checks that it gives up with one helpful line.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

// Listens on a free loopback port until destroyed.
class TakenPort {
 public:
  TakenPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the kernel pick a free port, so parallel runs don't clash; getsockname then
    // writes the picked port back into the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(socket_, plain, size), 0);
    EXPECT_EQ(::listen(socket_, 1), 0);
    EXPECT_EQ(::getsockname(socket_, plain, &size), 0);
    port_ = ntohs(address.sin_port);
  }
  ~TakenPort() { ::close(socket_); }
  // A copy would close the same descriptor a second time.
  TakenPort(const TakenPort&) = delete;
  TakenPort& operator=(const TakenPort&) = delete;

  int port() const { return port_; }

 private:
  int socket_;
  int port_ = 0;
};

TEST(ServerCommandLine, APortInUseEndsItWithOneLineThatNamesThePortAndTheWayOut) {
  const TakenPort taken;
  const std::string port = std::to_string(taken.port());
  CreateFolder(test::TempPath("patches"));
  // The order of the redirections matters: errors first take over the captured output, and only
  // then does normal output go to /dev/null, so the result holds errors alone. The "-" fills $0,
  // which makes "$@" begin with the server's path.
  const ProcessResult result = RunProcess({"bash", "-c", R"("$@" 2>&1 >/dev/null)", "-",
                                           InstallFolder() + "/bin/tessary_server", "--patches",
                                           test::TempPath("patches"), "--port", port});
  EXPECT_NE(result.exitCode, 0);
  const std::vector<std::string> lines = Split(Trim(result.output), '\n');
  ASSERT_EQ(lines.size(), 1U) << result.output;
  EXPECT_TRUE(test::Contains(lines[0], "port " + port + ": Address already in use")) << lines[0];
  EXPECT_TRUE(test::Contains(lines[0], "--port 0")) << lines[0];
  EXPECT_FALSE(test::Contains(lines[0], ".hpp")) << lines[0];
}

}  // namespace
}  // namespace engine
