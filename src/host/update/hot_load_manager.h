// The update state of the process: where the resources live, which version they are, and how far
// the patch download has come.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/update/update_records.h"
#include "platform/scene/frame_task.h"

namespace QuillFramework {

class HotLoadManager {
 public:
  // The paths and the address below are fixed by the first call.
  static HotLoadManager& Instance();

  static std::string GetPatchesUrl(std::string_view version);
  static std::string GetReportUrl();

  // Fetches the root configuration into `config`, which is left empty when that fails.
  static engine::FrameTask SetConfig();

  // Whether the dotted version `urlVer` is newer than `localVer`.
  static bool IsLoadHot(std::string_view urlVer, std::string_view localVer);

  // Reads `LocalVersion` from its file, if there is one. An unreadable file counts as "0.0.0".
  void ReadLocalVersion();

  static constexpr char abResourcestName[] = "ABResources";
  static constexpr char manifestName[] = "manifest.json";
  static constexpr char versionName[] = "version.json";
  static constexpr char copyEndName[] = "CopyResEndFile.json";
  static constexpr char dllName[] = "HotFix_Tessary.dll";
  static constexpr char pdbName[] = "HotFix_Tessary.pdb";
  // Resource paths for the game's own code.
  static constexpr char loadingPath[] = "ui_4/loading";
  static constexpr char startBackPath[] = "ui_4/other";

  // Folders end in a slash.
  std::string localPath;
  std::string PngPath = localPath + "png/";
  std::string versionPath = localPath + versionName;
  std::string TempPath = localPath + "tempPath/";
  std::string TempVersionPath = TempPath + "breakpointVersion.json";
  std::string rootConfigPath;

  Manifest localManifest;
  Manifest urlManifest;
  std::optional<Config> config;
  // Shared with the game's code, which may also replace it or set it to null.
  std::shared_ptr<VersionConfig> LocalVersion = std::make_shared<VersionConfig>();
  VersionConfig TempVersion;

  PatchFile urlPatchFile;
  std::uint64_t Size = 0;           // Of all listed packages.
  std::uint64_t CurSize = 0;        // Of the packages that are complete.
  int Count = 0;                    // Packages in the list.
  int CurIdex = 0;                  // The one under way, counted from 1; 0 before the download.
  std::uint64_t StartDownSize = 0;  // Its bytes on disk when it was resumed.

 private:
  HotLoadManager();
};

}  // namespace QuillFramework
