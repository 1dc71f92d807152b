/*
 * Answers questions about the platform from the Application fields, and keeps a quit flag that
 * stays set once raised.
 */
#include "platform/base/application.h"

#include <atomic>

namespace engine {
namespace {

// Atomic, since a signal handler may interrupt the loop while it reads the flag.
std::atomic<bool> quit = false;

}  // namespace

bool Application::IsEditor() {
  return platform == PlatformKind::LinuxEditor || platform == PlatformKind::MacOsEditor ||
         platform == PlatformKind::WindowsEditor;
}

std::string Application::ShippedFilesPath() {
  return IsAndroid() ? "jar:file://" + packagePath + "!/assets" : programDataFolder + "/assets";
}

void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }

}  // namespace engine
