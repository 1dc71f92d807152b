// Writes the C# side of the bindings that this program is linked with.
#include <string>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/script/library_source.h"

int main(int argc, char** argv) {
  using namespace engine;
  try {
    if (argc != 2) throw Error("usage: {} OUTPUT.cs", argv[0]);
    const std::string source = script::LibrarySource();
    // An untouched file spares the build from compiling the library and every game again.
    if (!FileExists(argv[1]) || ReadText(argv[1]) != source) WriteText(argv[1], source);
    return 0;
  } catch (const std::exception& error) {
    LogError("bindings: {}", error.what());
    return 1;
  }
}
