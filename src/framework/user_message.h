// The words in which the tools' screens say what went wrong. The program's errors keep English
// messages for the log; here their places and reasons are said in Chinese: the system's error
// numbers, the readers' faults and the decoders' failures as well. The names of files and members
// are given as they are.
#pragma once

#include <exception>
#include <string>

namespace QuillFramework {

std::string UserMessage(const std::exception& error);

}  // namespace QuillFramework
