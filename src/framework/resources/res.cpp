/*
 * Holds an asset and tells subscribers when its load ends, whether or not anything was found. A
 * load finishes in Complete, which stores the asset before it raises the event, so that a callback
 * can already read it.
 */
#include "framework/resources/res.h"

#include "framework/resources/res_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/asset_source.h"
#include "platform/base/log.h"

namespace QuillFramework {

std::shared_ptr<engine::Asset> Res::Asset() const {
  return mAsset && mAsset->alive() ? mAsset : nullptr;
}

Res::Subscription Res::RegisterLoadedEvent(LoadedCallback callback) {
  mLoadedEvent.emplace(++mLastSubscription, std::move(callback));
  return mLastSubscription;
}

void Res::UnRegisterLoadedEvent(Subscription subscription) { mLoadedEvent.erase(subscription); }

void Res::SetState(ResState state) {
  mState = state;
  if (state != ResState::Loaded) return;
  // A copy, because a callback may unsubscribe itself and so erase from mLoadedEvent during the
  // loop.
  const auto subscribers = mLoadedEvent;
  for (const auto& subscriber : subscribers) engine::Guarded([&] { subscriber.second(*this); });
}

bool Res::Complete(std::shared_ptr<engine::Asset> asset) {
  SetAsset(std::move(asset));
  SetState(ResState::Loaded);
  // The last reference can go while a load is in flight; its late asset is let go of here, after
  // the callbacks.
  if (mReleased) UnloadAsset();
  return Asset() != nullptr;
}

void Res::CompleteLater(std::function<std::shared_ptr<engine::Asset>()> load) {
  engine::LoadInNextFrame(std::move(load), [self = shared_from_this()](auto asset) {
    self->Complete(std::move(asset));
  });
}

void Res::OnZeroRef() {
  mReleased = true;
  OnReleaseRes();
  ResMgr::Instance().Remove(*this);
}

void Res::LogRelease() const {
  if (ResLoader::NeedDebugLog) engine::Log("ResLoader OnReleaseRes name:{}", Name());
}

}  // namespace QuillFramework
