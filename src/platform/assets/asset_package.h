// An asset package is a zip archive of asset files under their resource paths. Its assets are
// asked for by the last segment of that path. A reference to an asset outside the package is
// looked up in the other open packages, then among the built-in resources.
#pragma once

#include <map>

#include "platform/assets/asset_source.h"
#include "platform/base/zip_archive.h"

namespace engine {

// The name of the package that holds a resource: its path in lower case, cut to two segments.
std::string PackageNameOf(std::string_view resourcePath);

// A file's name without its extension.
std::string ResourcePathOf(const std::string& fileName);

class AssetPackage final : public Asset, public AssetSource {
  ENGINE_CLASS(AssetPackage, Asset)

 public:
  // A missing or damaged file is an error that names it.
  explicit AssetPackage(const std::string& file);
  ~AssetPackage() override;

  static std::size_t OpenCount();

  // Null when the package has no asset of that name and class.
  std::shared_ptr<Asset> LoadAsset(const std::string& assetName, const TypeInfo& type);

  // Closes the file. What was loaded from it stays usable unless `destroyLoadedAssets` is set.
  void Close(bool destroyLoadedAssets);

  std::shared_ptr<Asset> LoadReferenced(const std::string& path, const TypeInfo& type) override;
  std::optional<Bytes> ReadFile(const std::string& fileName) override;
  std::string Locate(const std::string& fileName) const override;

 private:
  void OnDestroyed() override;

  std::string file_;
  std::optional<ZipReader> archive_;
  std::multimap<std::string, std::string> pathsByAssetName_;
};

// Which packages each package refers to. It is the one asset of the main manifest package.
class PackageManifest final : public Asset {
  ENGINE_CLASS(PackageManifest, Asset)

 public:
  static constexpr const char* kAssetName = "PackageManifest";

  std::map<std::string, std::vector<std::string>> dependencies;

  // Direct and indirect, each once, and each after those that it needs. A cycle is an error.
  std::vector<std::string> AllDependencies(const std::string& package) const;
};

}  // namespace engine
