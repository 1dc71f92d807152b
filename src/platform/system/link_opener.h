// Shows a link in the program that the user has chosen for it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether `link` is an address with a scheme, and not one that names something on this device:
// the opener would run a local file just as readily as it shows a page.
bool IsOpenableLink(std::string_view link);

// Does not wait for the opener. Throws unless the link is openable.
void OpenLink(const std::string& link);

}  // namespace engine
