// The publisher's side of an update: writes the application package and the patches that start-up
// reads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

// The content of the resource folder at one version.
struct Release {
  static constexpr char kRootConfigName[] = "rootConfig.json";

  // Adds every file below `folder`. A later file replaces an earlier one.
  void AddFolder(const std::string& folder);

  // Writes a zip archive with the files, their manifest and the marker below "assets/res/".
  // `shippedFiles` go into "assets/" as they are, for local-resource mode.
  void WriteApplicationPackage(const std::string& path, const std::string& appVersion,
                               const std::vector<std::string>& shippedFiles = {}) const;

  // Writes "VERSION.zip", with the files that differ from `previous`, and the root configuration.
  // Returns the number of files that differ.
  std::size_t PublishPatch(const Release& previous, const std::string& patchFolder) const;

  // Writes the "rootConfig.json" that vouches for this release's assembly. Without it the host
  // does not run the assembly, not even the one in the application package.
  void PublishRootConfig(const std::string& patchFolder) const;

  // The version of the release whose assembly the folder's "rootConfig.json" vouches for: the
  // newest that players can have. Empty when nothing has been published there.
  static std::string PublishedVersion(const std::string& patchFolder);

  std::string version;
  std::map<std::string, engine::Bytes> files;  // By path, without "version.json".
};
