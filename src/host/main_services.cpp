// What Main does for the game's code and for the start-up screens.

#include "host/main.h"
#include "host/screens/pop_ups.h"
#include "host/screens/prepare_ui.h"
#include "platform/base/application.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/scene/template.h"
#include "platform/system/clipboard.h"
#include "platform/ui/widget_tween.h"
#include "rendering/post/custom_screen_effect.h"

using namespace engine;
using namespace DefaultNamespace;
using namespace QuillFramework;

// Made on first use, and made anew by the first call after ReleaseResLoader, so a reference from
// here should not be kept across that call.
ResLoader& Main::Loader() {
  if (!resLoader) resLoader = std::make_shared<ResLoader>();
  return *resLoader;
}

SceneObject& Main::CreateGO(const std::string& path, Transform* parent, Vec3 position) {
  const std::shared_ptr<Template> original = ObjectLoad<Template>(path);
  if (!original) throw Error("cannot create an object: \"{}\" is not a template", path);
  // Posed before it comes up, so that a screen which places itself is not moved again.
  return original->root().Instantiate(parent ? &parent->object() : nullptr, [&](SceneObject& copy) {
    const Quat unrotated(1, 0, 0, 0);
    // `position` is in world space: under an unrotated, unscaled parent at (10, 0, 0), the
    // position (12, 0, 0) becomes the local (2, 0, 0). The inverse rotation likewise cancels the
    // parent's, but the scale is local, so the copy still follows the parent's.
    copy.transform().SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy.transform().SetLocalRotation(parent ? Inverse(parent->rotation()) : unrotated);
    copy.transform().SetLocalScale(Vec3(1));
  });
}

SceneObject& Main::CreateScreen(const std::string& path) {
  // The zero is a world position too, so a screen comes up at the world's origin even if Main
  // stands elsewhere.
  return CreateGO(path, &transform(), Vec3(0));
}

void Main::DestroyGO(SceneObject* object) {
  if (object) object->Destroy();
}

void Main::ResLoadClear() {
  if (resLoader) resLoader->ReleaseAll();
}

void Main::ReleaseResLoader() {
  // The loader is shared, so dropping this pointer need not destroy it. What it holds is therefore
  // released explicitly first.
  ResLoadClear();
  resLoader = nullptr;
}

SceneObject& Main::ShowTipPop(const std::string& text, int type, PopUpCallback confirm,
                              PopUpCallback cancel) {
  SceneObject& popUp = CreateScreen("mainProject/TipPopUp");
  popUp.RequireComponent<TipPopUp>().InitData(text, type, std::move(confirm), std::move(cancel));
  return popUp;
}

SceneObject& Main::ShowMiniTipPop(const std::string& text, int type, PopUpCallback confirm,
                                  PopUpCallback cancel) {
  SceneObject& popUp = CreateScreen("mainProject/MiniTipPopUp");
  popUp.RequireComponent<TipPopUp>().InitData(text, type, std::move(confirm), std::move(cancel));
  return popUp;
}

void Main::ConfirmOrQuit(const std::string& text, PopUpCallback confirm) {
  // Cancelling quits the application, so this suits only questions without whose yes the game
  // cannot go on.
  ShowMiniTipPop(text, TipPopUp::kConfirmAndCancel, std::move(confirm), Application::Quit);
}

void Main::ShowStartLoading() {
  if (PrepareGo) PrepareGo->RequireComponent<PrepareUI>().LoadGo->SetActive(true);
}

void Main::OpenDoor() {
  if (!PrepareGo) return;
  PrepareUI& screen = PrepareGo->RequireComponent<PrepareUI>();
  screen.LoadGo->SetActive(false);
  screen.OpenDoor();
}

void Main::RemovePrepareGo() {
  constexpr float kFadeSeconds = 0.5F;
  if (!PrepareGo) return;
  SceneObject& screen = *PrepareGo;
  // The callback keeps the screen that is fading rather than PrepareGo, so it destroys the right
  // one even if PrepareGo has changed within the half second.
  AlphaTween::Begin(screen, kFadeSeconds, 0).onFinished.Connect(screen, [&screen] {
    screen.Destroy();
  });
}

void Main::AddCamera(Camera& camera) {
  std::vector<Handle<Camera>>& stack = baseCamera->RequireComponent<Camera>().stack;
  // The newest camera goes to the front: adding C to [A, B] gives [C, A, B].
  stack.insert(stack.begin(), camera);
}

Vec2 Main::GetUIRootScale() const {
  const Transform* root = transform().parent();
  if (!root) throw Error("{} is not below a UI root", object().path());
  return root->localScale();
}

// Missing renderer data throws, while an unknown name gives null, which the setters below take as
// nothing to switch.
RendererFeature* Main::FindFeature(std::string_view name) const {
  if (!rendererData) throw Error("{} has no renderer data", object().path());
  return rendererData->Find(name).get();
}

void Main::SetMapAddLight(bool flag) {
  if (RendererFeature* feature = FindFeature("MapAddLightsRenderFeature")) feature->active = flag;
}

void Main::SetGlitchRenderFeature(bool flag) {
  SetScreenEffectConfiguration(flag, "GlitchRenderFeature");
}

void Main::SetScreenEffectConfiguration(bool flag, const std::string& featureName) {
  // The cast gives null both for a missing feature and for one of another type, and either is
  // passed over silently. The flag goes into the effect's configuration, not into `active` as in
  // SetMapAddLight.
  if (auto* effect = dynamic_cast<CustomScreenEffectRenderFeature*>(FindFeature(featureName))) {
    effect->screenEffectConfiguration.enable = flag;
  }
}

void Main::DoCoroutine(FrameTask routine) { StartTask(std::move(routine)); }

void Main::CopyStringToZTB(const std::string& text) { Clipboard::SetText(text); }

void Main::ExitGame() { Application::Quit(); }
