// What the fuzzer calls. scripts/fuzz names the target and a scratch folder in the environment.

#include <cstdlib>

#include "platform/base/bytes.h"
#include "tests/fuzz/targets/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const target = std::getenv("FUZZ_TARGET");
  static const char* const folder = std::getenv("FUZZ_FOLDER");
  if (!target || !folder) std::abort();
  fuzz::Run(target, engine::AsText({data, size}), folder);
  return 0;
}
