/*
 * Takes requests apart and builds replies from JSON or a file. Query and FormField share
 * FindField, which decodes the value it finds, while path and Header return text as it was sent.
 * FileReply only measures the file and describes the slice to send; reading it is left to the
 * listener.
 */
#include "sample/server/http_message.h"

#include <fmt/format.h>
#include <strings.h>

#include <charconv>

namespace sample {
namespace {

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Needs two hexadecimal digits after the sign: "%41" becomes "A", while "%4" at the end or
    // "%zz" is kept as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

// Looks `name` up in text of the form "a=1&b=2".
std::string FindField(std::string_view fields, std::string_view name) {
  while (!fields.empty()) {
    const std::string_view field = fields.substr(0, fields.find('&'));
    // The "=" has to follow at once, so that looking for "a" does not find "ab=1". The first match
    // wins.
    if (field.starts_with(name) && field.substr(name.size()).starts_with('='))
      return Unescape(field.substr(name.size() + 1));
    // The last field has no "&" after it, hence the minimum: for "b=2" it removes 3 characters,
    // not 4.
    fields.remove_prefix(std::min(fields.size(), field.size() + 1));
  }
  return {};
}

// Other forms of range may be ignored by a server, and the game sends none.
std::optional<std::uint64_t> OpenRangeStart(std::string_view range) {
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit) || !range.ends_with('-')) return std::nullopt;
  std::uint64_t start = 0;
  // Parses what lies between the unit and the final "-": "bytes=100-" gives 100. With no digits,
  // or with other characters among them, there is no result.
  const auto [end, error] = std::from_chars(range.data() + kUnit.size(), &range.back(), start);
  if (error != std::errc() || end != &range.back()) return std::nullopt;
  return start;
}

}  // namespace

std::string HttpRequest::path() const { return target.substr(0, target.find('?')); }

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
      return value;
  return {};
}

std::string HttpRequest::Query(std::string_view name) const {
  const std::size_t mark = target.find('?');
  return mark == std::string::npos ? "" : FindField(target.substr(mark + 1), name);
}

std::string HttpRequest::FormField(std::string_view name) const { return FindField(body, name); }

HttpReply JsonReply(std::string json) {
  return {.headers = {{"Content-Type", "application/json"}}, .body = std::move(json)};
}

HttpReply FileReply(const std::filesystem::path& file, std::string_view range) {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(file, error);
  if (error) return {.status = 404, .body = "no such file"};

  const std::optional<std::uint64_t> start = OpenRangeStart(range);
  // A missing range, or one of another form, gets the whole file with status 200.
  if (!start) return {.headers = {{"Accept-Ranges", "bytes"}}, .file = FileSlice{file, 0, size}};
  // Also true for a start equal to the size, where no byte is left, and for an empty file, so
  // `size - 1` below cannot wrap. For 1,000 bytes and a start of 200 the reply covers "bytes
  // 200-999/1000", a length of 800.
  if (*start >= size)
    return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
  return {.status = 206,
          .headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", *start, size - 1, size)}},
          .file = FileSlice{file, *start, size - *start}};
}

}  // namespace sample
