#include "tests/support/csharp/compile_csharp.h"

#include <cstdlib>

#include "platform/base/application.h"
#include "platform/base/files.h"

namespace test {

using namespace engine;

Assembly CompileCSharp(std::string_view source, const std::string& hostLibrary) {
  // On the source's first line, so that line numbers stay as they are.
  constexpr std::string_view kUsings =
      "using System; using System.Collections; using System.Collections.Generic; "
      "using System.Linq; using System.Threading; using System.Threading.Tasks; "
      "using Tessary.Engine; ";

  const std::string folder = FolderOf(Application::persistentFolder) + "/csharp";
  const std::string output = folder + "/HotFix_Tessary.dll";
  CreateFolder(folder);
  WriteText(folder + "/game.cs", fmt::format("{}{}", kUsings, source));
  const std::string command =
      fmt::format("cd '{}' && '{}' -t:library -debug -warn:0 -r:'{}' -out:'{}' game.cs 2>errors",
                  folder, TESSARY_MCS, hostLibrary, output);
  if (std::system(command.c_str()) != 0) {
    throw Error("the C# does not compile:\n{}", ReadText(folder + "/errors"));
  }
  return {ReadBytes(output), ReadBytes(output + ".mdb")};
}

}  // namespace test
