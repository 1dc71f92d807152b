// The readers of outside data, each behind a function that takes any bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

std::vector<std::string> TargetNames();

// True when the reader took the input, false when it refused it with an engine::Error. Anything
// else is a fault: another exception, or a broken promise such as a file that does not round-trip.
// `folder` is emptied and used for files.
bool Run(std::string_view target, std::string_view input, const std::string& folder);

}  // namespace fuzz
