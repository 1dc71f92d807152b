/*
 * Runs web requests against a game server that the fixture starts, and compares the reply, the
 * file that the download was written to, and the requests that the server recorded. A test calls
 * Serve to replace what the server sends for a path, then Send runs one request to its end. The
 * resuming tests start from Resumed, which supplies the options and a partly filled file.
 */
#include "platform/net/web_request.h"

#include "platform/base/files.h"
#include "sample/server/game_server.h"
#include "tests/support/run_task.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using sample::Delivery;
using sample::HttpReply;
using sample::HttpRequest;

class WebRequestTest : public testing::Test {
 protected:
  void Serve(const std::string& path, const HttpReply& reply) {
    server.Intercept(path, [reply](const HttpRequest&, HttpReply& sent) { sent = reply; });
  }

  // A download of "0123456789" into a file that already holds its first four bytes.
  WebOptions Resumed() {
    // Both files are written anew on each call, so a case does not see what the one before it
    // downloaded. The four bytes of "0123" match resumeAt.
    test::WriteTempFile("patches/digits", "0123456789");
    test::WriteTempFile("download", "0123");
    return {.url = server.Url("/tqpatches/tqor/digits"), .file = file, .resumeAt = 4};
  }

  static WebReply Send(WebOptions options) { return test::Finish(WebSend(std::move(options))); }

  sample::GameServer server{{.patchFolder = test::TempPath("patches")}};
  const std::string file = test::TempPath("download");
};

TEST_F(WebRequestTest, SendsEachMethodWithItsHeadersAndBody) {
  Serve("/page", {.headers = {{"X-Answer", " yes "}}, .body = "hello"});
  const std::string url = server.Url("/page");
  const std::string binary("a\0b", 3);

  const WebReply got = Send({.url = url, .headers = {{"X-Asked", "1"}}});
  const WebReply head = test::Finish(WebHead(url));
  test::Finish(WebPost(url, "application/json", binary));
  // In a form body "&", "=", "+" and "%" have meanings of their own, so the text comes back whole
  // only if they are escaped.
  test::Finish(WebPostForm(url, {{"msg", "a&b=c 网络+%"}, {"uid", "7"}}));

  EXPECT_TRUE(got.ok());
  EXPECT_EQ(got.body, "hello");
  EXPECT_EQ(got.Header("x-answer"), "yes");
  EXPECT_EQ(head.body, "");
  // HEAD brings no body, yet its headers still state the 5 bytes of "hello".
  EXPECT_EQ(head.contentLength(), 5U);
  const std::vector<HttpRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 4U);
  EXPECT_EQ(requests[0].Header("X-Asked"), "1");
  EXPECT_EQ(requests[1].method, "HEAD");
  EXPECT_EQ(requests[2].Header("Content-Type"), "application/json");
  EXPECT_EQ(requests[2].body, binary);
  EXPECT_EQ(requests[3].FormField("msg"), "a&b=c 网络+%");
  EXPECT_EQ(requests[3].FormField("uid"), "7");
}

TEST_F(WebRequestTest, TellsTheThreeKindsOfErrorApart) {
  Serve("/page", {.body = "hello"});
  Serve("/broken", {.status = 500});
  Serve("/dropped", {.body = "hello", .delivery = Delivery::DropInBody, .faultOffset = 2});
  Serve("/silent", {.body = "hello", .delivery = Delivery::StallInBody, .faultOffset = 2});
  // The target file exists, so neither this redirect nor the direct file address among the cases
  // can fail merely because nothing is there.
  Serve("/local",
        {.status = 302, .headers = {{"Location", "file://" + test::WriteTempFile("x", "x")}}});

  using enum WebResult;
  // /dev/full can be opened but refuses every write, so that case fails while the body is being
  // stored. The two "/silent" cases both stall after 2 bytes; one is ended by timeoutSeconds and
  // the other by silenceSeconds.
  const std::pair<WebOptions, WebResult> cases[] = {
      {{.url = server.Url("/broken")}, ProtocolError},
      {{.url = server.Url("/page"), .file = test::TempPath("no/folder")}, DataProcessingError},
      {{.url = server.Url("/page"), .file = "/dev/full"}, DataProcessingError},
      {{.url = "http://127.0.0.1:1/"}, ConnectionError},
      {{.url = ""}, ConnectionError},
      {{.url = "file://" + test::TempPath("x")}, ConnectionError},
      {{.url = server.Url("/local")}, ConnectionError},
      {{.url = server.Url("/dropped")}, ConnectionError},
      {{.url = server.Url("/silent"), .timeoutSeconds = 0.1}, ConnectionError},
      {{.url = server.Url("/silent"), .silenceSeconds = 0.1}, ConnectionError},
  };
  for (const auto& [options, result] : cases) {
    const WebReply reply = Send(options);
    EXPECT_EQ(NameOf(reply.result), NameOf(result)) << options.url;
    EXPECT_NE(reply.error, "") << options.url;
  }
}

TEST_F(WebRequestTest, FollowsARedirectAndKeepsOnlyTheLastReply) {
  Serve("/old", {.status = 302, .headers = {{"Location", "/new"}}, .body = "moved away"});
  Serve("/new", {.body = "here"});
  const WebReply reply = Send({.url = server.Url("/old"), .file = file});
  // 4 is the length of "here"; the 10 bytes of "moved away" must show up neither in the length nor
  // in the file.
  EXPECT_EQ(reply.contentLength(), 4U);
  EXPECT_EQ(ReadText(file), "here");
}

TEST_F(WebRequestTest, AppendsOnlyWhatStartsAtTheAskedOffsetAndTellsTheLengthThatTheReplyStates) {
  struct Case {
    std::optional<HttpReply> reply;
    std::string content;
    bool ok, rangeRefused;
    std::optional<std::uint64_t> length;
  };
  const auto unstated = std::nullopt;
  // A 206 is appended only if its range starts at 4: "bytes 4-5" turns "0123" into "012345", while
  // "bytes 40-41/42" leaves the file alone but still tells the length 42. A 200 with a new body
  // starts the file over. The length of an error's own body, as the 4 of "busy", is not taken for
  // that of the resource.
  const Case cases[] = {
      {std::nullopt, "0123456789", true, false, 10},
      {HttpReply{.body = "whole"}, "whole", true, false, 5},
      {HttpReply{.body = "whole", .delivery = Delivery::WithoutLength}, "whole", true, false,
       unstated},
      {HttpReply{.body = "whole", .delivery = Delivery::Chunked}, "whole", true, false, unstated},
      {HttpReply{206, {{"Content-Range", "bytes 4-5/*"}}, "45", {}, Delivery::WithoutLength},
       "012345", true, false, unstated},
      {HttpReply{206, {{"content-range", "Bytes 4-5/12"}}, "45", {}, Delivery::Chunked}, "012345",
       true, false, 12},
      {HttpReply{.status = 503, .body = "busy"}, "0123", false, false, unstated},
      {HttpReply{.status = 416, .body = "no"}, "0123", false, true, unstated},
      {HttpReply{416, {{"Content-Range", "bytes */4"}}}, "0123", false, true, 4},
      {HttpReply{206, {{"Content-Range", "bytes 40-41/42"}}, "xx"}, "0123", false, true, 42},
      {HttpReply{.status = 206, .body = "xx"}, "0123", false, true, unstated},
  };
  for (const Case& expected : cases) {
    // The case without a reply has to come first: it needs the server's own answer from the patch
    // folder, which a Serve for this path would replace.
    if (expected.reply) Serve("/digits", *expected.reply);
    const WebReply reply = Send(Resumed());
    EXPECT_EQ(ReadText(file), expected.content) << reply.status;
    EXPECT_EQ(reply.ok(), expected.ok) << reply.status;
    EXPECT_EQ(reply.rangeRefused, expected.rangeRefused) << reply.status;
    EXPECT_EQ(reply.resourceLength(), expected.length) << expected.content;
  }
  EXPECT_EQ(server.Requests()[0].Header("Range"), "bytes=4-");
}

TEST_F(WebRequestTest, TheByteLimitHoldsWithoutFramesUnlessTheServerCannotResume) {
  WebOptions options = Resumed();
  options.byteLimit = 3;
  // The limit counts the bytes of this request and not those on disk: 4 held plus 3 received make
  // "0123456".
  EXPECT_TRUE(WebRequest(options).TakeReply().cut);
  EXPECT_EQ(ReadText(file), "0123456");

  // From 7 only "789" is left, which is exactly the limit, so nothing is cut off.
  options.resumeAt = 7;
  EXPECT_FALSE(WebRequest(options).TakeReply().cut) << "the limit coincides with the end";

  // This reply ignores the range and starts from the first byte. Cut at 3, it would leave only
  // "the" where 7 bytes were held before, so here the limit must not apply.
  Serve("/digits", {.body = "the whole file"});
  EXPECT_FALSE(WebRequest(options).TakeReply().cut);
  EXPECT_EQ(ReadText(file), "the whole file");

  options.resumeAt = 0;
  EXPECT_TRUE(WebRequest(options).TakeReply().cut) << "from 0, the whole file is what was asked";
  EXPECT_EQ(ReadText(file), "the");
}

TEST_F(WebRequestTest, ReportsProgressAndCanBeAborted) {
  Serve("/slow", {.body = "12345678", .delivery = Delivery::StallInBody, .faultOffset = 2});
  WebRequest request({.url = server.Url("/slow"), .file = file});
  ASSERT_TRUE(test::RunUntil([&] { return request.bytesReceived() == 2; }));
  EXPECT_EQ(request.progress(), 0.25F);
  EXPECT_EQ(request.resourceLength(), 8U);
  EXPECT_FALSE(request.done());

  request.Abort();
  EXPECT_EQ(request.TakeReply().result, WebResult::ConnectionError);
  EXPECT_EQ(ReadText(file), "12");
}

TEST_F(WebRequestTest, VerifiesTheCertificateAndItsName) {
  const sample::GameServer honest({.tls = true});
  const sample::GameServer impostor({.tls = true, .certifiedName = "elsewhere.test"});
  const auto reaches = [](const sample::GameServer& secure) {
    return Send({.url = secure.Url("/tqor_hall/prepare")}).ok();
  };
  EXPECT_FALSE(reaches(honest));

  // The impostor's certificate is made trusted too, so that only its name, "elsewhere.test", is
  // left as a reason to refuse it.
  const std::string trusted = honest.certificatePem() + impostor.certificatePem();
  setenv("SSL_CERT_FILE", test::WriteTempFile("trusted.pem", trusted).c_str(), 1);
  EXPECT_TRUE(reaches(honest));
  EXPECT_FALSE(reaches(impostor));
}

}  // namespace
}  // namespace engine
