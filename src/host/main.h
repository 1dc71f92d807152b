// Main is the boot component and the facade of the host's services. It takes the game from the
// first frame to the entry call of its assembly (docs/start-up.md), and then serves that assembly.
//
// Its members are defined by concern: the boot and the description in main.cpp, the road in
// main_start_up.cpp, the services in main_services.cpp.

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/resources/res_loader.h"
#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "rendering/host_view.h"

namespace engine {
class Camera;
class Material;
class RendererData;
class RendererFeature;
}  // namespace engine

class Main : public engine::SceneComponent, private HostView {
  ENGINE_CLASS(Main, engine::SceneComponent)

 public:
  using PopUpCallback = std::function<void()>;

  static inline engine::Handle<Main> instance;
  static Main* Instance() { return instance.get(); }

  // Set by the scene.
  std::shared_ptr<engine::RendererData> rendererData;
  engine::Handle<engine::SceneObject> baseCamera;
  engine::Handle<engine::Camera> combatCamera;
  engine::Handle<engine::Camera> uiCamera;
  engine::Handle<engine::Transform> ObjectPool;
  engine::Handle<engine::Transform> GlobalVolume;
  engine::Handle<engine::Transform> GlobalVolumeBlur;
  engine::Handle<engine::Transform> GlobalVolumeCombat;
  engine::Handle<engine::Transform> CombatRoot;
  engine::Handle<engine::SceneObject> FirstLoadGo;
  engine::Handle<engine::SceneObject> UserAgreeGo;
  engine::Handle<engine::SceneObject> PermissionTipGo;

  // The player's place on the screen, from (0, 0) at the bottom left to (1, 1).
  engine::Vec2 PlayerPos{0.5F};
  std::shared_ptr<QuillFramework::ResLoader> resLoader;
  std::shared_ptr<engine::Material> matGray;
  engine::Handle<engine::SceneObject> PrepareGo;
  std::function<void(bool paused)> onApplicationPause;

  // The road, in its order.
  void PrepareGameJudge(const std::string& unused);
  void EnterPrepareUI();
  engine::FrameTask PrepareGame();
  engine::FrameTask LoadHotFixAssembly();
  engine::FrameTask HotJudge();
  void CreatHotUI();
  // Gives up the download that `CreatHotUI` began, and asks for the patch list again.
  void CheckPatchesAgain();
  void OnReStart();
  void LoadHotDll();

  // Analytics events, sent on Android only.
  static constexpr int kStartUpBegun = 1;
  static constexpr int kGameStarted = 2;
  void TevuMainDianLogic(int action);
  engine::FrameTask TevuMainDian(int action);

  // Resources and objects. What is loaded stays loaded until ResLoadClear or ReleaseResLoader.
  template <class T>
  std::shared_ptr<T> ObjectLoad(const std::string& path) {
    return Loader().Load<T>(path);
  }
  // `position` is in the world. The local scale becomes 1.
  engine::SceneObject& CreateGO(const std::string& path, engine::Transform* parent,
                                engine::Vec3 position);
  void DestroyGO(engine::SceneObject* object);
  void ResLoadClear();
  void ReleaseResLoader();

  // Screens. A pop-up's `type` is one of TipPopUp's.
  engine::SceneObject& ShowTipPop(const std::string& text, int type, PopUpCallback confirm = {},
                                  PopUpCallback cancel = {});
  engine::SceneObject& ShowMiniTipPop(const std::string& text, int type, PopUpCallback confirm = {},
                                      PopUpCallback cancel = {});
  // A mini pop-up whose confirm button runs `confirm`, and whose cancel button quits.
  void ConfirmOrQuit(const std::string& text, PopUpCallback confirm);
  void ShowStartLoading();
  void OpenDoor();
  void RemovePrepareGo();

  // Cameras and effects.
  void AddCamera(engine::Camera& camera);
  engine::Vec2 GetUIRootScale() const;
  // Each switches the first renderer feature of its name, if that is of the right kind.
  void SetMapAddLight(bool flag);
  void SetGlitchRenderFeature(bool flag);
  void SetScreenEffectConfiguration(bool flag, const std::string& featureName);

  void DoCoroutine(engine::FrameTask routine);
  void CopyStringToZTB(const std::string& text);
  void ExitGame();

 protected:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  enum class CopyStage { NotBegun, Running, Done };

  engine::Vec2 playerPosition() const override { return PlayerPos; }
  engine::Vec2 uiRootScale() const override { return GetUIRootScale(); }

  QuillFramework::ResLoader& Loader();
  engine::RendererFeature* FindFeature(std::string_view name) const;
  engine::SceneObject& CreateScreen(const std::string& path);
  void StartCopy();
  void RepairResources();
  void ShowRefusal(const std::string& reason);
  engine::FrameTask ShowPatchListFailure(std::string error);
  void EnterDownload();

  CopyStage copyStage_ = CopyStage::NotBegun;
  // From the mobile-data prompt until the restart, the patch list in use must not be replaced.
  bool patching_ = false;
};

// A marker that screen templates may carry.
class HotLoadResUI : public engine::SceneComponent {
  ENGINE_CLASS(HotLoadResUI, engine::SceneComponent)
};
