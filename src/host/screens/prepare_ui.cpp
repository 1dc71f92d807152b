#include "host/screens/prepare_ui.h"

#include "host/screens/screen_fit.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/skeleton.h"
#include "platform/base/describe.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget_tween.h"

using namespace engine;

namespace DefaultNamespace {

ENGINE_DESCRIBE(PrepareUI) {
  ENGINE_FIELDS(BgTransform, character, door, NormalFx, OpenFx, TitleGo, LoadGo, openDoorAnim);
}

void PrepareUI::OnCreate() {
  OpenFx->SetActive(false);
  LoadGo->SetActive(false);
  FitBackground(*BgTransform);
  // Far beyond 1, which shows the character at its brightest.
  constexpr float kTint = 50;
  character->color = {kTint, kTint, kTint, character->color.a};
}

// A panel fades only its widgets, and the whole screen has to go when it is faded out.
void PrepareUI::OnLateUpdate() {
  const Panel* panel = object().GetComponent<Panel>();
  if (panel && panel->alpha() < 1) character->color.a = door->color.a = panel->alpha();
}

void PrepareUI::OpenDoor() {
  constexpr float kTitleFadeSeconds = 1.3F;
  AlphaTween::Begin(*TitleGo, kTitleFadeSeconds, 0);
  OpenFx->SetActive(true);
  door->Play(0, "2", /*loop=*/false);
  openDoorAnim->Play();
}

}  // namespace DefaultNamespace
