#include "host/update/package_end.h"

#include "platform/net/web_request.h"

std::optional<std::uint64_t> LengthOfPackage(const std::optional<PackageEnd>& end,
                                             std::uint64_t headLength, std::uint64_t bytes) {
  if (end && end->source != EndSource::EndedHere) return end->length;
  if (bytes <= headLength) return headLength;
  return std::nullopt;
}

bool IsWholePackage(const std::optional<PackageEnd>& end, std::uint64_t headLength,
                    std::uint64_t bytes) {
  return bytes > 0 && LengthOfPackage(end, headLength, bytes) == bytes;
}

Judgement Judge(const GetFacts& get, std::optional<PackageEnd> end) {
  using enum Next;
  // A reply that states no bytes, as an empty 200 does, tells no more of a package than a HEAD of
  // 0 does.
  const bool statesBytes = get.stated > 0U;
  if (get.refused) {
    // A 416 says that the file ends at the bytes on disk, or before them. Where nothing shows that
    // they are the package's, they are another's: so is a whole archive that the HEAD says is
    // longer than the package.
    const bool wholeArchive = get.readsAsArchive && get.before <= get.headLength;
    const bool endsThere = get.status == engine::kRangeNotSatisfiable && get.before > 0 &&
                           (get.stated ? *get.stated == get.before
                                       : (end && end->length == get.before) || wholeArchive);
    if (endsThere) return {Whole, PackageEnd{get.before, EndSource::Refused}};
    if (statesBytes) end = {*get.stated, EndSource::Stated};
    return {get.before > 0 ? StartAgain : LeaveToWatchdog, end};
  }

  if (statesBytes) {
    end = {*get.stated, EndSource::Stated};
  } else if (get.endedCleanly && get.after > 0 && (!end || end->source == EndSource::EndedHere)) {
    const bool again = get.fromZero && end && end->length == get.after;
    end = {get.after, again ? EndSource::Repeated : EndSource::EndedHere};
  }
  if (IsWholePackage(end, get.headLength, get.after)) return {Whole, end};
  if (get.cut) return {AskNow, end};
  // A reply that ended short, by its range or by closing its connection, is followed at once. One
  // that brought nothing new is left to the watchdog, so that a server which never gets further
  // is not asked every frame.
  if (get.endedCleanly && get.after > get.before) return {AskNow, end};
  return {LeaveToWatchdog, end};
}
