/*
 * Keeps a protected action behind a code. AskForCode opens the panel, okBtnHandler compares the
 * typed text with the current settings, and a match runs the OnUnlocked of the derived screen.
 */
#include "tools/table_editor/access_code_screen.h"

#include "framework/settings.h"
#include "platform/base/describe.h"
#include "platform/base/error.h"

namespace tables {

ENGINE_DESCRIBE(AccessCodeScreen) {
  ENGINE_FIELDS(passWordPanel, purposeTxt, inputTxt, okBtn, closePWBtn);
}

void AccessCodeScreen::OnStart() {
  EditorScreen::OnStart();
  closePWBtnHandler();
  Bind(*okBtn, &AccessCodeScreen::okBtnHandler);
  Bind(*closePWBtn, &AccessCodeScreen::closePWBtnHandler);
  inputTxt->onSubmit.Connect(*this, [this] { Act([this] { okBtnHandler(); }); });
}

void AccessCodeScreen::AskForCode(std::string purpose) {
  purposeTxt->SetText(std::move(purpose));
  Show(*passWordPanel);
  inputTxt->Focus();
}

// A match leaves the panel open with its text, so OnUnlocked has to call closePWBtnHandler itself.
// The throw ends in Act, which puts the message on the notice.
void AccessCodeScreen::okBtnHandler() {
  if (inputTxt->value() != Settings::Current().accessCode) {
    inputTxt->Focus();
    throw engine::Error("口令不正确");
  }
  OnUnlocked();
}

void AccessCodeScreen::closePWBtnHandler() {
  inputTxt->SetValue("");
  Hide(*passWordPanel);
}

}  // namespace tables
