// The three kinds of resource: an asset package, an asset inside one, and a built-in resource.
#pragma once

#include "framework/resources/res.h"
#include "framework/resources/res_loader.h"
#include "platform/assets/asset_package.h"

namespace QuillFramework {

class AssetBundleRes final : public Res {
 public:
  // The main manifest package, in ResMgr::LocalPath.
  static constexpr const char* kManifestPackage = "ABResources";

  explicit AssetBundleRes(const std::string& assetBundleName);

  // Read on first use and kept. Throws when the main manifest package cannot be read.
  static const engine::PackageManifest& Manifest();
  // For when its file has been replaced: the next use reads it again.
  static void ForgetManifest() { mManifest = nullptr; }

  bool LoadSync(const engine::TypeInfo& type) override;
  void LoadAsync(const engine::TypeInfo& type) override;

 private:
  void OpenLater();
  void OnReleaseRes() override;
  void UnloadAsset() override;

  static inline std::shared_ptr<engine::PackageManifest> mManifest;

  std::string mPath;
  ResLoader mResLoader;  // holds the dependencies
};

class AssetRes final : public Res {
 public:
  AssetRes(std::string assetName, std::string assetBundleName);

  static std::string KeyOf(const std::string& assetName, const std::string& assetBundleName);

  bool LoadSync(const engine::TypeInfo& type) override;
  void LoadAsync(const engine::TypeInfo& type) override;

 private:
  void OnReleaseRes() override;

  std::string mOwnerbundleName;
  std::string mAssetName;
  ResLoader mResLoader;  // holds the package
};

class ResourcesRes final : public Res {
 public:
  static constexpr std::string_view kPrefix = "resources://";

  // `path` is the whole key, prefix included.
  explicit ResourcesRes(const std::string& path);

  bool LoadSync(const engine::TypeInfo& type) override;
  void LoadAsync(const engine::TypeInfo& type) override;

 private:
  void OnReleaseRes() override;
  void UnloadAsset() override;

  std::string mPath;
};

}  // namespace QuillFramework
