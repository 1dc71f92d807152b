// Main is the boot component and the facade of the host's services. It takes the game from the
// first frame to the entry call of its assembly (docs/start-up.md), and then serves that assembly.
//
// Its members are defined by concern: the boot and the description in main.cpp, the road in
// main_start_up.cpp, the services in main_services.cpp; the load of the assembly and its WebSocket
// in main_assembly.cpp, what it may use in main_registrations.cpp, what it is told in
// main_messages.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/resources/res_loader.h"
#include "platform/base/bytes.h"
#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "rendering/host_view.h"

class GameWebSocket;

namespace engine {
class Camera;
class Material;
class RendererData;
class RendererFeature;
class ScriptDomain;
class ScriptType;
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

  // Each run of LoadHotFixAssembly makes a new domain, and each load a new client.
  engine::ScriptDomain* appdomain = nullptr;
  engine::Bytes dllMs;
  std::optional<engine::Bytes> pdbMs;
  std::shared_ptr<GameWebSocket> gameWebSocket;

  // The road, in its order.
  void PrepareGameJudge(const std::string& unused);
  void EnterPrepareUI();
  engine::FrameTask PrepareGame();
  engine::FrameTask LoadHotFixAssembly();
  engine::FrameTask HotJudge();
  void CreatHotUI();
  // Gives up the download that `CreatHotUI` began, and asks for the patch list again.
  void CheckPatchesAgain();
  // Asks `question` after the update screen failed to extract the patch: confirm destroys `screen`
  // and checks the patches again, cancel quits.
  void OfferPatchRetry(const std::string& question, engine::Handle<engine::SceneObject> screen);
  void OnReStart();
  void CreateDomain();
  // Loads the assembly in the resource folder, if the server vouches for its digest.
  void LoadHotDll();
  void OnHotFixLoaded();
  // Registers in `appdomain` all that the game's code needs to cross into the host.
  void InitializeHotrun();

  // What the game's calls of AddComponent<T>() and GetComponent<T>() are redirected to.
  static engine::SceneComponent* AddComponent(engine::SceneObject* called,
                                              const engine::ScriptType& type);
  static engine::SceneComponent* GetComponent(engine::SceneObject* called,
                                              const engine::ScriptType& type);
  // The adaptor on Main's own object that carries an instance of exactly that class, or null.
  engine::SceneComponent* GetComponent(const engine::ScriptType& type) const;

  // The other messages of the Android side.
  void onKeloSdkLoginSuccess(const std::string& userId);
  void onKeloSdkLoginFail(const std::string& message);
  // Stores the account, and runs the road again from LoadHotFixAssembly.
  void onSDKLoginSuccess(const std::string& userData);
  void onSDKLoginFail(const std::string& message);
  void onLog(const std::string& text);
  void onVerifyRealName(const std::string& userId);
  void OnGetPresetProperties(const std::string& json);
  void OnGetDistinctId(const std::string& id);
  void onSdkLogoutSuccess(const std::string& message);
  void onSdkSwitchAccount(const std::string& userId);
  void OnAndroidToLumoCommon(const std::string& json);
  void onTAMOSDKLoginSuccess(const std::string& userData);
  void onTAMOSDKLoginFail(const std::string& text);
  void onTAMOLogout();

  void onAnimationEventHandler(const std::string& eventParameter);
  void onTimelineEventHandler(const std::string& eventName);

  // The connection to the game server; there is a client once the assembly has been loaded.
  void initWebSocket(std::string url, std::function<void()> connected, std::function<void()> cut);
  void sendMsg(engine::Bytes bytes);
  void recMsgHandler(engine::ByteView bytes);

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
  std::shared_ptr<engine::Asset> ObjectLoad(const std::string& path, const engine::TypeInfo& type) {
    return Loader().Load(path, type);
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
  // From the mobile-data prompt until the restart, the patch list in use must not be replaced.
  enum class PatchStage { None, AskingForMobileData, ScreenUp, ScreenBroken, RetryOffered };

  engine::Vec2 playerPosition() const override { return PlayerPos; }
  engine::Vec2 uiRootScale() const override { return GetUIRootScale(); }

  QuillFramework::ResLoader& Loader();
  engine::RendererFeature* FindFeature(std::string_view name) const;
  engine::SceneObject& CreateScreen(const std::string& path);
  void StartCopy();
  void RepairResources();
  bool GivesWayToResourceWork() const;
  const char* ResourceWorkUnderWay() const;
  bool CopyAwaitsRetry() const;
  void ShowRefusal(const std::string& reason);
  engine::FrameTask ShowPatchListFailure(std::string error);
  void EnterDownload();
  engine::FrameTask LoadCheckedAssembly();
  void LoadDevelopmentAssembly();
  // `readFiles` fills `dllMs`. An error from it or from the load lets the player retry or quit.
  void LoadAndStart(engine::FunctionRef<void()> readFiles);
  void SetupCLRRedirection();
  void SetupCLRRedirection2();
  void CreateWebSocket();
  GameWebSocket& Socket() const;
  void SetTamoData(const std::string& userData);

  CopyStage copyStage_ = CopyStage::NotBegun;
  PatchStage patchStage_ = PatchStage::None;
};

// A marker that screen templates may carry.
class HotLoadResUI : public engine::SceneComponent {
  ENGINE_CLASS(HotLoadResUI, engine::SceneComponent)
};
