#include "host/screens/pop_ups.h"

#include "platform/animation/tween.h"
#include "platform/base/describe.h"
#include "platform/system/link_opener.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_listener.h"

using namespace engine;

namespace DefaultNamespace {

ENGINE_DESCRIBE(PopUp) { ENGINE_FIELDS(sureBtn, body); }
ENGINE_DESCRIBE(QuestionPopUp) { ENGINE_FIELDS(popUpLabel, cancelBtn); }
ENGINE_DESCRIBE(TipPopUp) {}
ENGINE_DESCRIBE(UserAgreementUI) {}
ENGINE_DESCRIBE(PermissionTip) {}

void PopUp::OnCreate() {
  PointerListener::Of(*sureBtn).onClick = [self = Handle(this)](SceneObject& button) {
    self->OnSureClick(button);
  };
}

void PopUp::PopIn(Callback confirm) {
  constexpr float kPopInSeconds = 0.2F;
  _sureCb = std::move(confirm);
  body->transform().SetLocalScale(Vec3(0.5F));
  TweenScale(body->transform(), Vec3(1), kPopInSeconds);
}

void PopUp::OnSureClick(SceneObject&) { CloseWith(_sureCb); }

void PopUp::CloseWith(const Callback& callback) {
  // The object lasts until the frame ends, and a slow frame can hold a second click.
  if (closed_) return;
  if (callback) callback();
  closed_ = true;
  object().Destroy();
}

void QuestionPopUp::OnCreate() {
  PopUp::OnCreate();
  PointerListener::Of(*cancelBtn).onClick = [self = Handle(this)](SceneObject& button) {
    self->OnCancelClick(button);
  };
}

void QuestionPopUp::Ask(const std::string& msg, Callback confirm, Callback cancel) {
  popUpLabel->SetText(msg);
  _cancelCb = std::move(cancel);
  PopIn(std::move(confirm));
}

void QuestionPopUp::OnCancelClick(SceneObject&) { CloseWith(_cancelCb); }

void TipPopUp::InitData(const std::string& msg, int type, Callback cb1, Callback cb2) {
  sureBtn->SetActive(type != kNoButton);
  cancelBtn->SetActive(type != kNoButton && type != kConfirmOnly);
  if (type == kConfirmOnly) {
    Transform& button = sureBtn->transform();
    button.SetLocalPosition({0, button.localPosition().y, 0});
  }
  Ask(msg, std::move(cb1), std::move(cb2));
}

void TipPopUp::OnSureClick(SceneObject& btn) {
  const std::string link = GetUrlAtCharacter(popUpLabel->text());
  if (link.empty()) {
    PopUp::OnSureClick(btn);
  } else {
    OpenLink(link);
  }
}

std::string TipPopUp::GetUrlAtCharacter(std::string_view desc) {
  constexpr std::string_view kOpening = "[url=";
  const std::size_t opening = desc.find(kOpening);
  const std::size_t closing = desc.find(']', opening);
  if (closing == desc.npos) return {};
  const std::size_t start = opening + kOpening.size();
  const std::string_view link = desc.substr(start, closing - start);
  return std::string(IsOpenableLink(link) ? link : "");
}

void UserAgreementUI::InitData(const std::string& msg, Callback cb1, Callback cb2) {
  Ask(msg, std::move(cb1), std::move(cb2));
}

void PermissionTip::InitData(Callback cb1) { PopIn(std::move(cb1)); }

}  // namespace DefaultNamespace
