// The requests and replies of the local server, as plain data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sample {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  std::string target;  // The path with its query, as sent.
  HttpHeaders headers;
  std::string body;

  std::string path() const;

  // Each of these gives the empty text for a name that is absent, and the last two decode escapes.
  std::string Header(std::string_view name) const;
  std::string Query(std::string_view name) const;
  std::string FormField(std::string_view name) const;
};

// A stretch of a file, which is streamed and never held in memory.
struct FileSlice {
  std::filesystem::path path;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// How a reply ends. All but the first are for tests of a client.
enum class Delivery {
  Whole,
  WithoutLength,    // No "Content-Length"; closing the connection ends the body.
  Chunked,          // No "Content-Length"; the body comes in chunks, the last one empty.
  DropInBody,       // The connection closes after `HttpReply::faultOffset` bytes of the body.
  StallInBody,      // The same bytes, then silence until the client gives up.
  DropUnanswered,   // The connection closes before the status line.
  StallUnanswered,  // Silence until the client gives up.
};

struct HttpReply {
  int status = 200;
  HttpHeaders headers;
  std::string body;
  std::optional<FileSlice> file;  // Sent in place of `body`.
  Delivery delivery = Delivery::Whole;
  std::uint64_t faultOffset = 0;
};

HttpReply JsonReply(std::string json);

// Answers with `file`: 200, 404, or for the range "bytes=N-" 206 or 416.
HttpReply FileReply(const std::filesystem::path& file, std::string_view range = {});

}  // namespace sample
