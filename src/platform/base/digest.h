// MD5 digests, as 32 lower-case hexadecimal digits.
#pragma once

#include <string>

#include "platform/base/bytes.h"

namespace engine {

std::string Md5(ByteView bytes);
std::string Md5OfFile(const std::string& path);

}  // namespace engine
