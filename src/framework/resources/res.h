// One loaded resource: its key, its asset and the state of its load. Loaders share it and count
// their references on it; a load in flight keeps its memory alive beyond the last of them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/resources/simple_rc.h"
#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"

namespace QuillFramework {

enum class ResState { Waiting, Loading, Loaded };
ENGINE_ENUM(ResState, Waiting, Loading, Loaded)

class Res : public SimpleRc, public std::enable_shared_from_this<Res> {
 public:
  using LoadedCallback = std::function<void(Res&)>;
  using Subscription = std::uint64_t;

  const std::string& Name() const { return mName; }
  // Null until loaded, when nothing was found, and when the asset has been destroyed.
  std::shared_ptr<engine::Asset> Asset() const;
  ResState State() const { return mState; }

  Subscription RegisterLoadedEvent(LoadedCallback callback);
  void UnRegisterLoadedEvent(Subscription subscription);

  // Both are for the state Waiting, and leave the resource in it when they throw.
  virtual bool LoadSync(const engine::TypeInfo& type) = 0;
  virtual void LoadAsync(const engine::TypeInfo& type) = 0;

 protected:
  explicit Res(std::string name) : mName(std::move(name)) {}

  void SetAsset(std::shared_ptr<engine::Asset> asset) { mAsset = std::move(asset); }
  void SetState(ResState state);
  // Stores the asset and raises the loaded event. Returns whether there is an asset.
  bool Complete(std::shared_ptr<engine::Asset> asset);
  // Completes with what `load` gives in the next frame.
  void CompleteLater(std::function<std::shared_ptr<engine::Asset>()> load);

  void OnZeroRef() override;
  virtual void OnReleaseRes() = 0;
  // Lets go of the asset. It runs again for a load that completes after the release.
  virtual void UnloadAsset() { SetAsset(nullptr); }
  void LogRelease() const;

 private:
  std::string mName;
  std::shared_ptr<engine::Asset> mAsset;
  ResState mState = ResState::Waiting;
  std::map<Subscription, LoadedCallback> mLoadedEvent;
  Subscription mLastSubscription = 0;
  bool mReleased = false;
};

}  // namespace QuillFramework
