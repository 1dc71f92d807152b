// Facts about the running application. The program's main() fills them in before the first scene.
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum_names.h"

namespace engine {

// A run-time value, so that every branch of the host can run on one machine.
enum class PlatformKind {
  Android,
  Ios,
  Linux,
  LinuxEditor,
  MacOs,
  MacOsEditor,
  Windows,
  WindowsEditor
};
ENGINE_ENUM(PlatformKind, Android, Ios, Linux, LinuxEditor, MacOs, MacOsEditor, Windows,
            WindowsEditor)

enum class Reachability { None, MobileData, LocalArea };

struct Application {
  Application() = delete;

  static inline PlatformKind platform = PlatformKind::Linux;
  static inline std::string version;
  static inline std::string identifier;
  static inline Reachability reachability = Reachability::LocalArea;
  static inline std::vector<std::string> commandLine;

  // Folders are absolute and have no slash at the end.
  static inline std::string persistentFolder;   // writable, kept between runs
  static inline std::string programDataFolder;  // the program's own data
  static inline std::string packagePath;        // the application package, a zip archive

  // Whether the platform may send usage and performance data of its own.
  struct Reporting {
    bool analytics;
    bool deviceStatistics;
    bool initializeOnStartUp;
    bool limitUserTracking;
    bool performance;
  };
  static inline Reporting reporting{};

  static bool IsAndroid() { return platform == PlatformKind::Android; }
  static bool IsEditor();

  // Where the files shipped unprocessed with the application are: on Android an address inside the
  // package ("jar:file://<package>!/assets"), elsewhere the folder "assets" in the data folder.
  static std::string ShippedFilesPath();

  // The loop ends after the current frame. Safe in a signal handler.
  static void Quit();
  static bool quitRequested();
};

}  // namespace engine
