/*
 * Wraps OpenSSL's block functions for Base64 and checks sizes and input around them.
 */
#include "platform/base/base64.h"

#include <openssl/evp.h>

#include <limits>

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The library counts in an int, also for its result, which is a third longer.
int CheckedLength(size_t size) {
  // Half the int range leaves room for the growth: 1073741823 bytes become 1431655764 characters,
  // still below 2147483647.
  if (size > std::numeric_limits<int>::max() / 2)
    throw Error("Base64: {} bytes are too many for one text", size);
  return static_cast<int>(size);
}

}  // namespace

std::string ToBase64(ByteView data) {
  const int length = CheckedLength(data.size());
  // Each started group of 3 bytes takes 4 characters, so 4 bytes take 8. The library also writes a
  // closing zero, which falls on the string's own terminator.
  std::string text((data.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), length);
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw Error("Base64: the length is not a multiple of 4");
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // '=' is outside the alphabet, so the first stray may stand only where the padding begins:
  // "QUI=" has it at 3 and passes, "Q=I=" at 1 and throws. With no stray, npos passes too.
  if (const size_t stray = digits.find_first_not_of(kAlphabet); stray < digits.size() - padding)
    throw Error("Base64: character {} is not in the alphabet", stray + 1);

  Bytes data(digits.size() / 4 * 3);
  EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                  CheckedLength(digits.size()));
  // The library decodes padding as zero bits: "QUI=" gives 3 bytes, of which 2 are kept.
  data.resize(data.size() - padding);
  return data;
}

}  // namespace engine
