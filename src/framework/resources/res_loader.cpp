/*
 * Finds or creates the Res for a name, loads it now or later, and hands out its asset when the
 * class fits. Resources are shared between loaders through ResMgr; a loader retains each one once,
 * however often it loads it, and ReleaseAll gives them all back. A resource is registered before
 * its load starts, so that a later asynchronous request joins that load instead of starting
 * another.
 */
#include "framework/resources/res_loader.h"

#include "framework/data_manager.h"
#include "framework/resources/res_kinds.h"
#include "framework/resources/res_mgr.h"
#include "platform/base/log.h"

namespace QuillFramework {
namespace {

using engine::Log;
using engine::TypeInfo;

bool IsBuiltIn(const std::string& assetName) {
  return assetName.starts_with(ResourcesRes::kPrefix);
}

// A key does not include the class, so the first load of a key decides what it holds.
ResLoader::AssetPtr AssetAs(const Res& res, const TypeInfo& type) {
  ResLoader::AssetPtr asset = res.Asset();
  return asset && asset->Type().IsA(type) ? asset : nullptr;
}

}  // namespace

ResLoader::NamedLoaders& ResLoader::ResLoaderDictionary() {
  static NamedLoaders loaders;
  return loaders;
}

std::shared_ptr<ResLoader> ResLoader::GetResLoader(const std::string& name) {
  for (const auto& [known, loader] : ResLoaderDictionary()) {
    if (known == name) return loader;
  }
  return ResLoaderDictionary().emplace_back(name, std::make_shared<ResLoader>()).second;
}

void ResLoader::DebugLog() {
  Log("ResLoaderDictionary.Begin");
  for (const auto& [name, loader] : ResLoaderDictionary()) {
    std::string line = fmt::format("{} {}    ", name, loader->mResRecord.size());
    for (const auto& res : loader->mResRecord) line += " " + res->Name();
    Log(line);
  }
  Log("ResLoaderDictionary.End");
}

ResLoader::AssetPtr ResLoader::Load(const std::string& name, const TypeInfo& type) {
  if (DataManager::UseLocalRes)
    return DoLoadSync(std::string(ResourcesRes::kPrefix) + name, "", type);
  return DoLoadSync(engine::FileNameOf(name), engine::PackageNameOf(name), type);
}

ResLoader::AssetPtr ResLoader::DoLoadSync(const std::string& assetName,
                                          const std::string& assetBundle, const TypeInfo& type) {
  const std::shared_ptr<Res> res = GetOrCreateRes(assetName, assetBundle);
  // An asynchronous load ends in a later frame, so it cannot be waited for here.
  if (res->State() == ResState::Loading) {
    throw engine::Error("请不要在异步加载资源 {0} 时，进行 {0} 的同步加载", res->Name());
  }
  if (res->State() == ResState::Waiting) res->LoadSync(type);
  if (res->State() != ResState::Loaded) throw engine::Error("资源 {} 加载失败", res->Name());
  // A load that found nothing is Loaded too; it is logged and gives null instead of throwing.
  if (!res->Asset()) Log("加载：{}失败！{}里没有", assetName, engine::AssetPackage::kTypeName);
  return AssetAs(*res, type);
}

void ResLoader::DoLoadAsync(const std::string& assetName, const std::string& assetBundleName,
                            const TypeInfo& type, const Callback<engine::Asset>& onLoaded) {
  const std::shared_ptr<Res> res = GetOrCreateRes(assetName, assetBundleName);
  // Here the callback runs before DoLoadAsync returns.
  if (res->State() == ResState::Loaded) return onLoaded(AssetAs(*res, type));

  // No kind completes within LoadAsync. Subscribing afterwards leaves nothing behind if it throws.
  if (res->State() == ResState::Waiting) res->LoadAsync(type);
  // The number is known only after RegisterLoadedEvent returns, so the callback reads it from a
  // shared place that is filled in then.
  const auto subscription = std::make_shared<Res::Subscription>();
  *subscription = res->RegisterLoadedEvent([subscription, onLoaded, &type](Res& loaded) {
    // This erases the stored callback, but SetState runs a copy, so onLoaded is still there.
    // ReleaseAll does not unsubscribe, so the callback can run after the loader has let go.
    loaded.UnRegisterLoadedEvent(*subscription);
    onLoaded(AssetAs(loaded, type));
  });
}

std::shared_ptr<Res> ResLoader::GetOrCreateRes(const std::string& assetName,
                                               const std::string& assetBundleName) {
  // The key has to match the Name() of what CreateRes makes: ui__icon for icon in ui, the plain
  // name otherwise.
  const bool inPackage = !assetBundleName.empty() && !IsBuiltIn(assetName);
  std::shared_ptr<Res> res =
      ResMgr::Instance().Find(inPackage ? AssetRes::KeyOf(assetName, assetBundleName) : assetName);
  if (!res) {
    res = CreateRes(assetName, assetBundleName);
    ResMgr::Instance().Add(res);
  }
  // insert tells whether the resource is new here; a second Retain would have no Release to match
  // it.
  if (mRecorded.insert(res.get()).second) {
    mResRecord.push_back(res);
    res->Retain(this);
  }
  return res;
}

std::shared_ptr<Res> ResLoader::CreateRes(const std::string& assetName,
                                          const std::string& assetBundleName) {
  if (NeedDebugLog) Log("ResLoader CreateRes name:{} name2{}", assetName, assetBundleName);
  if (IsBuiltIn(assetName)) return std::make_shared<ResourcesRes>(assetName);
  if (assetBundleName.empty()) return std::make_shared<AssetBundleRes>(assetName);
  return std::make_shared<AssetRes>(assetName, assetBundleName);
}

void ResLoader::ReleaseAll() {
  mRecorded.clear();
  // The list is taken out first, so it keeps each resource alive during its Release while the
  // loader is already empty.
  for (const std::shared_ptr<Res>& res : std::exchange(mResRecord, {})) res->Release(this);
}

}  // namespace QuillFramework
