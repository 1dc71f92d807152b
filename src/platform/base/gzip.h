// Gzip streams (RFC 1952), whole in memory.
#pragma once

#include "platform/base/bytes.h"

namespace engine {

Bytes Gzip(ByteView data);

// Throws unless `packed` is one or more complete gzip members.
Bytes Gunzip(ByteView packed);

}  // namespace engine
