/*
 * Keeps the editor's panels in a dictionary by name and opens or closes them by switching their
 * objects on and off. Init fills the dictionary from the children of the three roots, so it has to
 * run before a panel can be opened. Open finds the panel, clears away other panels when it is a
 * view, activates it and then passes it the data.
 */
#include "map_editor/ui_manager.h"

#include "map_editor/backdrop.h"
#include "platform/base/describe.h"
#include "platform/gfx/texture.h"
#include "platform/net/web_request.h"
#include "platform/scene/scene.h"
#include "platform/system/window.h"
#include "platform/ui/widget_root.h"

namespace Map {
namespace {

// Parameters are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after co_await.
FrameTask CallAfter(float delay, std::function<void()> action) {
  co_await engine::Seconds(delay);
  if (action) action();
}

FrameTask FetchTexture(std::string path, UIManager::TextureHandler action) {
  if (!engine::IsHttpUrl(path)) {
    action(LoadPicture(path));
    co_return;
  }
  const engine::WebReply reply = co_await engine::WebGet(path);
  if (!reply.ok()) throw engine::Error("{}: {}", path, reply.error);
  action(std::make_shared<Texture2D>(Image::Decode(engine::AsBytes(reply.body), path)));
}

}  // namespace

ENGINE_DESCRIBE(UIBase) {}

void UIBase::CloseSelf() { UIManager::Instance().CloseUI(object().name()); }

ENGINE_DESCRIBE(UIManager) { ENGINE_FIELDS(mViewTrans, mPopTrans, mToastTrans); }

UIManager& UIManager::Instance() {
  // The search runs only while the handle is empty; later calls reuse the manager found first,
  // which is kept across scenes.
  if (!mInstance) {
    mInstance = engine::Scene::FindComponent<UIManager>();
    if (!mInstance) throw engine::Error("the scene has no UIManager");
    mInstance->object().KeepAcrossScenes();
  }
  return *mInstance;
}

void UIManager::OnCreate() {
  mUIRoot = engine::Scene::FindComponent<WidgetRoot>();
  // Initialises the shared manager, which need not be this object if an earlier one was kept.
  Instance().Init();
}

void UIManager::Init() {
  mPanelsDictionary.clear();
  for (const Handle<SceneObject>& root : {mViewTrans, mPopTrans, mToastTrans}) {
    for (SceneObject* panel : root->children()) {
      if (!mPanelsDictionary.emplace(panel->name(), panel).second)
        throw engine::Error("two panels are named {}", panel->name());
    }
  }
}

UIBase* UIManager::FindPanel(const std::string& panelName) const {
  const auto found = mPanelsDictionary.find(panelName);
  return found == mPanelsDictionary.end() ? nullptr : found->second->GetComponent<UIBase>();
}

UIBase& UIManager::Open(const std::string& panelName, const std::any& data) {
  UIBase* panel = FindPanel(panelName);
  if (!panel) throw engine::Error("there is no panel named {}", panelName);
  // Comes before the test for an open panel, so opening the current view again still closes its
  // pop-ups.
  if (panel->UILayer() == UILayer::View) CloseAll(panelName);
  if (panel->object().activeItself() && panel->UILayer() != UILayer::Toast) return *panel;

  panel->object().SetActive(true);
  try {
    panel->InitData(data);
  } catch (...) {
    // Half filled, it would offer the values of its last opening for storing.
    panel->object().SetActive(false);
    throw;
  }
  return *panel;
}

void UIManager::CloseUI(const std::string& panelName) {
  if (const auto found = mPanelsDictionary.find(panelName); found != mPanelsDictionary.end()) {
    found->second->SetActive(false);
  } else {
    engine::LogWarning("NO UI {}", panelName);
  }
}

void UIManager::CloseAll(const std::string& name) {
  // The toast root is left out, so that a message survives a change of view.
  for (const Handle<SceneObject>& root : {mViewTrans, mPopTrans}) {
    for (const SceneObject* panel : root->children())
      if (panel->name() != name) CloseUI(panel->name());
  }
}

engine::TaskHandle UIManager::Wait(float delay, std::function<void()> action) {
  return StartTask(CallAfter(delay, std::move(action)));
}

void UIManager::DownloadTexture(const std::string& path, TextureHandler action) {
  StartTask(FetchTexture(path, std::move(action)));
}

Vec2 UIManager::GetViewSize() const {
  const Vec2 screen = engine::Window::size();
  // Scales both sides by units per pixel: with 540 units for a height of 1080, a window 1367 wide
  // gives 683.5, rounded up to 684.
  return glm::ceil(mUIRoot->heightInUnits() / screen.y * screen);
}

}  // namespace Map
