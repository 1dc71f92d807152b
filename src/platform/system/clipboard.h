// The system clipboard, as UTF-8 text. Without a window it is private to the process.
#pragma once

#include <string>

namespace engine {

class Clipboard {
 public:
  static std::string text();
  static void SetText(const std::string& text);
};

}  // namespace engine
