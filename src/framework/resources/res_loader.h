// Loads resources by path or key and holds one reference on each until ReleaseAll. Release is by
// loader, never per asset, and a loader that is dropped without it keeps its references.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/assets/asset.h"

namespace QuillFramework {

class Res;

class ResLoader {
 public:
  using AssetPtr = std::shared_ptr<engine::Asset>;
  template <class T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  // Whether releasing a package also destroys the assets that were loaded from it.
  static inline bool UnloadAllLoadedObjects = false;
  static inline bool NeedDebugLog = false;

  ResLoader() = default;
  ResLoader(const ResLoader&) = delete;
  ResLoader& operator=(const ResLoader&) = delete;

  // The shared loader of that name, which lives for the rest of the process.
  static std::shared_ptr<ResLoader> GetResLoader(const std::string& name);
  static void DebugLog();

  // By resource path, such as "mainProject/prepareUI": a built-in resource in local-resource mode,
  // otherwise an asset of the package that the path names. What is not found is logged and null.
  AssetPtr Load(const std::string& name, const engine::TypeInfo& type);
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Load(name, T::StaticType()));
  }

  // A package by its name, or a built-in resource by its key ("resources://" + path).
  template <class T>
  std::shared_ptr<T> LoadSync(const std::string& assetName) {
    return LoadSync<T>("", assetName);
  }
  template <class T>
  std::shared_ptr<T> LoadSync(const std::string& assetBundle, const std::string& assetName) {
    return std::static_pointer_cast<T>(DoLoadSync(assetName, assetBundle, T::StaticType()));
  }

  // `onLoaded` runs at once for a resource that is loaded already.
  template <class T>
  void LoadAsync(const std::string& assetName, Callback<T> onLoaded) {
    LoadAsync<T>("", assetName, std::move(onLoaded));
  }
  template <class T>
  void LoadAsync(const std::string& assetBundleName, const std::string& assetName,
                 Callback<T> onLoaded) {
    DoLoadAsync(assetName, assetBundleName, T::StaticType(),
                [onLoaded = std::move(onLoaded)](const AssetPtr& asset) {
                  if (onLoaded) onLoaded(std::static_pointer_cast<T>(asset));
                });
  }

  void ReleaseAll();

 private:
  using NamedLoaders = std::vector<std::pair<std::string, std::shared_ptr<ResLoader>>>;

  static NamedLoaders& ResLoaderDictionary();

  AssetPtr DoLoadSync(const std::string& assetName, const std::string& assetBundle,
                      const engine::TypeInfo& type);
  void DoLoadAsync(const std::string& assetName, const std::string& assetBundleName,
                   const engine::TypeInfo& type, const Callback<engine::Asset>& onLoaded);
  std::shared_ptr<Res> GetOrCreateRes(const std::string& assetName,
                                      const std::string& assetBundleName);
  static std::shared_ptr<Res> CreateRes(const std::string& assetName,
                                        const std::string& assetBundleName);

  std::vector<std::shared_ptr<Res>> mResRecord;  // in the order first requested
  std::unordered_set<const Res*> mRecorded;
};

}  // namespace QuillFramework
