// Base64 (RFC 4648): the standard alphabet, padded, without line breaks.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace engine {

std::string ToBase64(ByteView data);

// Skips white space; throws on anything else that is not Base64.
Bytes FromBase64(std::string_view text);

}  // namespace engine
