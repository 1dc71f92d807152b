// The editor's screen is made of panels: the view, its pop-ups and the toast. Each is a child of
// one of three layer roots, is named after its class, and is open while its object is active.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "map_editor/engine_names.h"

namespace Map {

enum class UILayer { View, Pop, Toast };

class UIBase : public SceneComponent {
  ENGINE_CLASS(UIBase, SceneComponent)

 public:
  virtual Map::UILayer UILayer() const { return Map::UILayer::View; }
  // Runs when the panel is opened, after its OnEnable. If it throws, the panel closes again.
  virtual void InitData(const std::any& /*uiData*/) {}

 protected:
  UIBase() = default;
  void CloseSelf();
};

class UIManager : public SceneComponent {
  ENGINE_CLASS(UIManager, SceneComponent)

 public:
  using TextureHandler = std::function<void(std::shared_ptr<Texture2D>)>;

  // The scene's manager; throws when it has none.
  static UIManager& Instance();

  // Opening a view closes the other views and the pop-ups. A panel that is open already ignores
  // `data`, except the toast, where the newer text must not be lost behind the older.
  template <class T>
  T& OpenUI(const std::any& data = {}) {
    return dynamic_cast<T&>(Open(T::kTypeName, data));
  }
  void CloseUI(const std::string& panelName);
  template <class T>
  void CloseUI() {
    CloseUI(T::kTypeName);
  }
  // Closes every view and pop-up but the named one.
  void CloseAll(const std::string& name);
  template <class T>
  T* GetPanel() const {
    return dynamic_cast<T*>(FindPanel(T::kTypeName));
  }

  engine::TaskHandle Wait(float delay, std::function<void()> action);
  // Loads a picture from a file or a web address. A failure is logged, and `action` not called.
  void DownloadTexture(const std::string& path, TextureHandler action);
  // The screen in UI units, rounded up.
  Vec2 GetViewSize() const;

  // Registers the children of the three roots; throws when two have one name.
  void Init();

  Handle<SceneObject> mViewTrans, mPopTrans, mToastTrans;

 private:
  void OnCreate() override;
  UIBase& Open(const std::string& panelName, const std::any& data);
  UIBase* FindPanel(const std::string& panelName) const;

  static inline Handle<UIManager> mInstance;
  std::map<std::string, Handle<SceneObject>> mPanelsDictionary;
  Handle<WidgetRoot> mUIRoot;
};

}  // namespace Map
