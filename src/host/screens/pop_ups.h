// The host's pop-ups. Each scales in when it is filled, and destroys itself after a button's
// callback.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_object.h"

namespace engine {
class Label;
}

namespace DefaultNamespace {

// A pop-up with a confirm button.
class PopUp : public engine::SceneComponent {
  ENGINE_CLASS(PopUp, engine::SceneComponent)

 public:
  using Callback = std::function<void()>;

  virtual void OnSureClick(engine::SceneObject& btn);

  engine::Handle<engine::SceneObject> sureBtn;
  engine::Handle<engine::SceneObject> body;  // The part that scales in.

 protected:
  void OnCreate() override;
  void PopIn(Callback confirm);
  void CloseWith(const Callback& callback);

 private:
  Callback _sureCb;
  bool closed_ = false;
};

// One that also has a message and a cancel button.
class QuestionPopUp : public PopUp {
  ENGINE_CLASS(QuestionPopUp, PopUp)

 public:
  void OnCancelClick(engine::SceneObject& btn);

  engine::Handle<engine::Label> popUpLabel;
  engine::Handle<engine::SceneObject> cancelBtn;

 protected:
  void OnCreate() override;
  void Ask(const std::string& msg, Callback confirm, Callback cancel);

 private:
  Callback _cancelCb;
};

// When its text holds a link, confirm opens the link instead, and the pop-up stays.
class TipPopUp : public QuestionPopUp {
  ENGINE_CLASS(TipPopUp, QuestionPopUp)

 public:
  // The types. Any other value is like the last.
  static constexpr int kNoButton = 0;
  static constexpr int kConfirmOnly = 1;
  static constexpr int kConfirmAndCancel = 2;

  void InitData(const std::string& msg, int type, Callback cb1, Callback cb2);
  void OnSureClick(engine::SceneObject& btn) override;

  // The address of the first "[url=ADDRESS]". Empty without one, and for one on this device.
  static std::string GetUrlAtCharacter(std::string_view desc);
};

class UserAgreementUI : public QuestionPopUp {
  ENGINE_CLASS(UserAgreementUI, QuestionPopUp)

 public:
  void InitData(const std::string& msg, Callback cb1, Callback cb2);
};

class PermissionTip : public PopUp {
  ENGINE_CLASS(PermissionTip, PopUp)

 public:
  void InitData(Callback cb1);
};

}  // namespace DefaultNamespace
