/*
 * Loads and releases packages, assets inside them and built-in assets. A package first loads the
 * packages it depends on, and an asset its own package, each through a private ResLoader that
 * holds those references until release. Synchronous loads call Complete directly; asynchronous
 * ones go through CompleteLater, which ends them in a later frame. A load that finds no asset also
 * completes, so the state Loaded does not mean that there is one.
 */
#include "framework/resources/res_kinds.h"

#include "framework/resources/res_mgr.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"

namespace QuillFramework {

using engine::AssetPackage;
using engine::PackageManifest;
using engine::TypeInfo;

// AssetBundleRes

AssetBundleRes::AssetBundleRes(const std::string& assetBundleName)
    : Res(assetBundleName), mPath(ResMgr::LocalPath() + assetBundleName) {}

const PackageManifest& AssetBundleRes::Manifest() {
  if (!mManifest || !mManifest->alive()) {
    AssetPackage package(ResMgr::LocalPath() + kManifestPackage);
    mManifest = package.Load<PackageManifest>(PackageManifest::kAssetName);
    if (!mManifest)
      throw engine::Error("{} is missing", package.Locate(PackageManifest::kAssetName));
  }
  return *mManifest;
}

bool AssetBundleRes::LoadSync(const TypeInfo&) {
  for (const std::string& dependency : Manifest().AllDependencies(Name())) {
    mResLoader.LoadSync<AssetPackage>(dependency);
  }
  std::shared_ptr<AssetPackage> package;
  // A package that cannot be opened still completes, as null, and is not tried again while this
  // resource is kept.
  engine::Guarded([&] { package = std::make_shared<AssetPackage>(mPath); });
  return Complete(package);
}

void AssetBundleRes::LoadAsync(const TypeInfo&) {
  // Asked before the state changes, so that the load can be tried again without a manifest.
  const std::vector<std::string> dependencies = Manifest().AllDependencies(Name());
  SetState(ResState::Loading);
  // Without dependencies no callback would ever count down to 0.
  if (dependencies.empty()) return OpenLater();

  // For three dependencies this goes 3, 2, 1, 0, and the last one opens the package. It holds the
  // full number from the start, because a dependency that is already loaded calls back at once,
  // inside the loop.
  const auto missing = std::make_shared<std::size_t>(dependencies.size());
  const auto onLoaded = [this, self = shared_from_this(), missing](auto) {
    if (--*missing == 0) OpenLater();
  };
  for (const std::string& dependency : dependencies) {
    mResLoader.LoadAsync<AssetPackage>(dependency, onLoaded);
  }
}

void AssetBundleRes::OpenLater() {
  CompleteLater([path = mPath] { return std::make_shared<AssetPackage>(path); });
}

void AssetBundleRes::OnReleaseRes() {
  LogRelease();
  // The package closes before the packages it depends on are let go of.
  UnloadAsset();
  mResLoader.ReleaseAll();
}

void AssetBundleRes::UnloadAsset() {
  if (const auto package = std::static_pointer_cast<AssetPackage>(Asset())) {
    package->Close(ResLoader::UnloadAllLoadedObjects);
  }
  SetAsset(nullptr);
}

// AssetRes

AssetRes::AssetRes(std::string assetName, std::string assetBundleName)
    : Res(KeyOf(assetName, assetBundleName)),
      mOwnerbundleName(std::move(assetBundleName)),
      mAssetName(std::move(assetName)) {}

// The asset icon in the package ui gets the key ui__icon, which GetOrCreateRes also looks up.
std::string AssetRes::KeyOf(const std::string& assetName, const std::string& assetBundleName) {
  return assetBundleName + "__" + assetName;
}

bool AssetRes::LoadSync(const TypeInfo& type) {
  const auto package = mResLoader.LoadSync<AssetPackage>(mOwnerbundleName);
  if (!package) {
    throw engine::Error("{}: the package {}{} could not be opened", mAssetName, ResMgr::LocalPath(),
                        mOwnerbundleName);
  }
  return Complete(package->LoadAsset(mAssetName, type));
}

void AssetRes::LoadAsync(const TypeInfo& type) {
  // The callback completes in a later frame, so the state can wait until the request has not
  // thrown.
  mResLoader.LoadAsync<AssetPackage>(mOwnerbundleName,
                                     [this, self = shared_from_this(), &type](auto package) {
                                       // A missing package completes with null, so that
                                       // subscribers are not left waiting. type is read in a later
                                       // frame and has to live until then.
                                       CompleteLater([package, name = mAssetName, &type] {
                                         return package ? package->LoadAsset(name, type) : nullptr;
                                       });
                                     });
  SetState(ResState::Loading);
}

void AssetRes::OnReleaseRes() {
  UnloadAsset();
  mResLoader.ReleaseAll();
}

// ResourcesRes

ResourcesRes::ResourcesRes(const std::string& path)
    : Res(path), mPath(path.substr(kPrefix.size())) {}

bool ResourcesRes::LoadSync(const TypeInfo& type) {
  return Complete(engine::BuiltIn().Load(mPath, type));
}

void ResourcesRes::LoadAsync(const TypeInfo& type) {
  SetState(ResState::Loading);
  CompleteLater([path = mPath, &type] { return engine::BuiltIn().Load(path, type); });
}

void ResourcesRes::OnReleaseRes() {
  LogRelease();
  UnloadAsset();
}

void ResourcesRes::UnloadAsset() {
  const auto asset = Asset();
  // A Template is not handed to Unload, only let go of.
  if (asset && !asset->Type().IsA(engine::Template::StaticType())) engine::BuiltIn().Unload(*asset);
  SetAsset(nullptr);
}

}  // namespace QuillFramework
