// The assets that come with the program, in the folder "assets" beside the program's own folder:
//
//   auto theme = BuiltIn().Require<Template>("theme/button");
#pragma once

#include "platform/assets/asset_source.h"

namespace engine {

class BuiltInResources final : public AssetSource {
 public:
  // Another folder of resources, searched before the earlier ones.
  void AddFolder(std::string folder);

  // The resource paths of the files with that extension below a resource folder, sorted.
  std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

  std::optional<Bytes> ReadFile(const std::string& fileName) override;
  std::string Locate(const std::string& fileName) const override;

 private:
  friend BuiltInResources& BuiltIn();
  BuiltInResources();

  std::optional<std::string> FindFile(const std::string& fileName) const;

  std::vector<std::string> folders_;
};

BuiltInResources& BuiltIn();

// The folder above the one that holds the running program.
std::string InstallFolder();

}  // namespace engine
