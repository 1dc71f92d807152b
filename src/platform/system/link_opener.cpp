#include "platform/system/link_opener.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/system/process.h"

namespace engine {

bool IsOpenableLink(std::string_view link) {
  constexpr std::string_view kSchemeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-.";
  const std::size_t colon = link.find(':');
  if (colon == link.npos || link.find('\0') != link.npos) return false;
  const std::string scheme = ToLower(link.substr(0, colon));
  // A single letter before the colon is a drive.
  return scheme.size() > 1 && scheme[0] >= 'a' && scheme != "file" &&
         scheme.find_first_not_of(kSchemeCharacters) == scheme.npos;
}

void OpenLink(const std::string& link) {
  if (!IsOpenableLink(link)) throw Error("\"{}\" is not a link that may be opened", link);
  StartProcess({"xdg-open", link});
}

}  // namespace engine
