#include "host/scripting/development_address.h"

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

using namespace engine;

namespace {

constexpr char kFile[] = "file:///";
// From the editor's data folder to the output of the game's project, which lies beside the host's.
constexpr char kBuildOutput[] = "/../../HotFix_Tessary/HotFix_Tessary/bin";

std::string WithBackslashes(std::string_view text) { return ReplaceAll(text, "/", "\\"); }

}  // namespace

std::string DevelopmentAddress(std::string_view fileName) {
  const std::string name = fmt::format("/{}", fileName);
  switch (Application::platform) {
    case PlatformKind::MacOsEditor:
      return kFile + WithBackslashes(Application::programDataFolder) + kBuildOutput + name;
    case PlatformKind::WindowsEditor:
      return WithBackslashes(kFile + Application::programDataFolder + kBuildOutput) + name;
    case PlatformKind::Android:
      if (const std::string own = Application::persistentFolder + name; FileExists(own)) {
        return kFile + own;
      }
      [[fallthrough]];
    case PlatformKind::Ios:
      return Application::ShippedFilesPath() + name;
    default:
      return WithBackslashes(kFile + Application::programDataFolder + "/..") + name;
  }
}
