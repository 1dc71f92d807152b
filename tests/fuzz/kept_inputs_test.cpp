// inputs/TARGET holds the fuzzer's seeds and every input that once showed a fault. A file's name
// begins with what its reader must do: "good" or "bad".

#include "platform/base/files.h"
#include "tests/fuzz/targets/targets.h"
#include "tests/support/test_support.h"

namespace {

class KeptInputs : public testing::TestWithParam<std::string> {};

TEST_P(KeptInputs, AreTakenOrRefusedWithoutAFault) {
  const std::string folder = INPUTS "/" + GetParam() + "/";
  for (const std::string& name : engine::ListFolder(folder)) {
    EXPECT_EQ(fuzz::Run(GetParam(), engine::ReadText(folder + name), test::TempPath("scratch")),
              name.starts_with("good"))
        << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptInputs, testing::ValuesIn(fuzz::TargetNames()),
                         [](const auto& target) { return target.param; });

}  // namespace
