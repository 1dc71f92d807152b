// The words in which the tools' screens say what went wrong. The program's errors keep English
// messages for the log; here their places and reasons are said in Chinese. The names of files and
// members, and the system's own error text, are given as they are.
#pragma once

#include <exception>
#include <string>

namespace QuillFramework {

std::string UserMessage(const std::exception& error);

}  // namespace QuillFramework
