/*
 * Shows a message in a panel that closes itself when its position tween finishes, and turns
 * exceptions into such messages.
 */
#include "map_editor/toast.h"

#include "framework/user_message.h"
#include "platform/base/describe.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_tween.h"

namespace Map {

ENGINE_DESCRIBE(Toast) { ENGINE_FIELDS(mTextToast, mTweenPosition, mTweenAlpha); }

void Toast::InitData(const std::any& uiData) {
  mTextToast->SetText(std::any_cast<std::string>(uiData));
  // The toast can be opened again while it is still moving, so both tweens restart and the new
  // text gets its full time.
  mTweenPosition->Rewind();
  mTweenPosition->Play();
  mTweenAlpha->Rewind();
  mTweenAlpha->Play();
  mTweenPosition->onFinished.Set(*this, [this] { OnFinished(); });
}

void ShowToast(std::string text) { UIManager::Instance().OpenUI<Toast>(std::move(text)); }

void Attempt(std::string_view failure, engine::FunctionRef<void()> action) {
  try {
    action();
  } catch (const std::exception& error) {
    // The log gets the raw what(), the user the text that UserMessage makes of it.
    engine::LogWarning("{}{}", failure, error.what());
    ShowToast(std::string(failure) + QuillFramework::UserMessage(error));
  }
}

}  // namespace Map
