// Where a patch package ends, and what its download does after each GET.
//
// A HEAD's length is a hint only: servers state lengths wrongly, end replies early by their range
// or by closing the connection, and ignore ranges. What the replies have told of the end is kept
// as one value with its source, and one function of a GET's facts decides what follows it. The
// table in docs/start-up.md says the same.
#pragma once

#include <cstdint>
#include <optional>

// What a length of the package is known from, weakest first.
enum class EndSource {
  EndedHere,  // A reply ended by itself there. That alone ends no package: connections drop.
  Repeated,   // A whole reply from byte 0 ended by itself where a reply had ended before.
  Refused,    // A 416 to a range from there.
  Stated,     // A reply said so, and not 0: a 206's Content-Range total, another success's length.
};

struct PackageEnd {
  std::uint64_t length = 0;
  EndSource source = EndSource::EndedHere;
};

// What one GET did.
struct GetFacts {
  std::uint64_t before = 0;             // Bytes on disk when it was sent,
  std::uint64_t after = 0;              // and when it was done.
  std::uint64_t headLength = 0;         // What the HEAD before it said.
  int status = 0;                       // 0 when no reply came.
  std::optional<std::uint64_t> stated;  // The whole length, as the reply states it.
  bool refused = false;                 // A 416, or a 206 that does not start at `before`.
  bool cut = false;                     // The byte limit ended it.
  bool endedCleanly = false;            // A success that ended by itself.
  bool fromZero = false;                // Its body replaced the file from byte 0.
  bool readsAsArchive = false;          // The file on disk does; asked after a 416 only.
};

enum class Next {
  Whole,            // The package is on disk. The archive's own check has the last word.
  AskNow,           // For the bytes after those on disk, with a fresh HEAD.
  LeaveToWatchdog,  // It starts the package again once nothing has moved for a while.
  StartAgain,       // The file is not this package's: it is deleted and asked for from byte 0.
};

struct Judgement {
  Next next;
  std::optional<PackageEnd> end;
};

// The package's length as far as it is known: where a reply has said or shown that it ends, or
// else the HEAD's while `bytes` are not more. None once the bytes have passed the HEAD's length
// and nothing else has told.
std::optional<std::uint64_t> LengthOfPackage(const std::optional<PackageEnd>& end,
                                             std::uint64_t headLength, std::uint64_t bytes);

// Whether `bytes` on disk are the whole package. No bytes are no package, whatever a HEAD says.
bool IsWholePackage(const std::optional<PackageEnd>& end, std::uint64_t headLength,
                    std::uint64_t bytes);

// What follows a GET, and what is known of the end after it, from what was known before.
Judgement Judge(const GetFacts& get, std::optional<PackageEnd> end);
