// What the fuzzer calls. scripts/fuzz names the target and a scratch folder in the environment.

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/base/bytes.h"
#include "tests/fuzz/targets/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const target = std::getenv("FUZZ_TARGET");
  static const char* const folder = std::getenv("FUZZ_FOLDER");
  if (!target || !folder) std::abort();
  fuzz::Run(target, engine::AsText({data, size}), folder);
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t limit);

// Most changes to the bytes of a JSON text only break its syntax. So every other mutation keeps the
// syntax and puts an awkward value in place of a number.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t limit, unsigned seed) {
  constexpr const char* kAwkward[] = {"0",           "-1",    "65536", "2147483647",
                                      "-2147483648", "1e-40", "3e38"};
  constexpr const char* kNumber = "-.0123456789";
  std::string text(engine::AsText({data, size}));
  const std::size_t digit = text.find_first_of("0123456789", (seed >> 8) % (size + 1));
  if (seed % 2 || digit == text.npos) return LLVMFuzzerMutate(data, size, limit);

  const std::size_t first = text.find_last_not_of(kNumber, digit) + 1;
  text.replace(first, text.find_first_not_of(kNumber, digit) - first,
               kAwkward[(seed >> 1) % std::size(kAwkward)]);
  text.resize(std::min(text.size(), limit));
  std::copy(text.begin(), text.end(), data);
  return text.size();
}
