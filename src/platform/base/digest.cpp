/*
 * Computes MD5 digests of bytes in memory or of a file. Both public functions give Md5Of a source
 * that pushes pieces into a sink, so one routine does all the hashing and a file is not held whole
 * in memory.
 */
#include "platform/base/digest.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace engine {
namespace {

std::string Md5Of(FunctionRef<void(ByteSink)> source) {
  const auto check = [](bool ok) {
    if (!ok) throw Error("the MD5 digest is not available");
  };
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  check(context && EVP_DigestInit(context.get(), EVP_md5()));
  source(
      [&](ByteView piece) { check(EVP_DigestUpdate(context.get(), piece.data(), piece.size())); });
  std::uint8_t digest[16];
  // Writes the 16 bytes of an MD5 digest, which ToHex turns into 32 digits.
  check(EVP_DigestFinal(context.get(), digest, nullptr));
  return ToHex(digest);
}

}  // namespace

std::string Md5(ByteView bytes) {
  return Md5Of([&](ByteSink sink) { sink(bytes); });
}

std::string Md5OfFile(const std::string& path) {
  return Md5Of([&](ByteSink sink) { StreamFile(path, sink); });
}

}  // namespace engine
