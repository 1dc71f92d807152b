/*
 * Packs and unpacks gzip data in memory with zlib. StreamOver points a stream at the input, a
 * guard ends the stream even when something throws, and RunToEnd drives deflate or inflate through
 * a fixed buffer until a member is complete.
 */
#include "platform/base/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 selects the gzip header and trailer.
constexpr int kDefaultMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
  if (input.size() > std::numeric_limits<uInt>::max())
    throw Error("gzip: {} bytes are too many for one stream", input.size());
  // The fields not named are zero, which makes zlib use its own allocator.
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

// Runs `step` until it reaches the end of a member, and appends what it produces.
void RunToEnd(z_stream& stream, int (*step)(z_stream*, int), int flush, Bytes& out) {
  std::array<Bytef, 16384> piece;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = piece.data();
    stream.avail_out = piece.size();
    status = step(&stream, flush);
    // Each step gets an empty output buffer, so a lack of progress can only mean that the input
    // has run out.
    if (status == Z_BUF_ERROR) throw Error("gzip: the stream is cut short");
    if (status != Z_OK && status != Z_STREAM_END)
      throw Error("gzip: {}", stream.msg ? stream.msg : zError(status));
    out.insert(out.end(), piece.data(), stream.next_out);
  }
}

}  // namespace

Bytes Gzip(ByteView data) {
  z_stream stream = StreamOver(data);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw Error("gzip: cannot start compressing");
  const StreamGuard guard(&stream, deflateEnd);
  Bytes out;
  // All input is present from the start, so the first call may already ask for the end.
  RunToEnd(stream, deflate, Z_FINISH, out);
  return out;
}

Bytes Gunzip(ByteView packed) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
    throw Error("gzip: cannot start decompressing");
  const StreamGuard guard(&stream, inflateEnd);
  Bytes out;
  do {
    // Resetting keeps the input position, so members that follow one another are unpacked into one
    // result. Empty input still runs the body once and throws as cut short.
    inflateReset(&stream);
    RunToEnd(stream, inflate, Z_NO_FLUSH, out);
  } while (stream.avail_in > 0);
  return out;
}

}  // namespace engine
