/*
 * Packs the listed files into compressed text and writes them into one C# source file. loadRun
 * starts a coroutine for the file at index; the coroutine packs it, advances index and calls
 * loadRun again, until the list is used up and loadCompleteHandler writes the result. The button
 * starts none of this and just shows a message.
 */
#include "tools/generator/jm_main.h"

#include "framework/user_message.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/base/files.h"
#include "platform/base/gzip.h"
#include "platform/base/text.h"
#include "platform/ui/pointer_listener.h"

namespace tables {

using engine::Bytes;
using engine::ByteView;

// From the application's data folder.
constexpr const char* kSourcePath = "/../../HotFix_Tessary/HotFix_Tessary/models/XMLDataModle.cs";

ENGINE_DESCRIBE(JMMain) { ENGINE_FIELDS(ok, jmBtn); }

void JMMain::OnStart() {
  ok->SetAlpha(0);
  engine::PointerListener::Of(*jmBtn).onPress = [self = engine::Handle<JMMain>(this)](
                                                    engine::SceneObject&, bool pressed) {
    // Acts on the release, not on the press.
    if (!pressed) self->jmBtnHandler();
  };
}

void JMMain::jmBtnHandler() { Say("请使用 editor中的 【配置文件相关/配置文件更新】"); }

void JMMain::loadRun() {
  // index is not reset: after a failure the next start resumes at the file that failed, and after
  // a full run it goes straight to writing.
  if (index >= jmVOList.size()) return loadCompleteHandler();
  StartTask(loadWithStreamReader(jmVOList[index]));
}

// Takes its entry by value, because it is still needed after the wait, when a reference into the
// list might no longer hold.
engine::FrameTask JMMain::loadWithStreamReader(JMVO jmVO) {
  co_await engine::NextFrame();
  try {
    xmlDic[jmVO.name] = GZipCompressString(engine::DecodeText(engine::ReadBytes(jmVO.url)));
  } catch (const std::exception& error) {
    // Returns without advancing or calling loadRun, so one bad file ends the run before anything
    // is written.
    co_return Fail(error);
  }
  ++index;
  loadRun();
}

void JMMain::loadCompleteHandler() {
  try {
    engine::WriteText(engine::Application::programDataFolder + kSourcePath,
                      DataModelSourceFile::ToText(jmVOList, xmlDic));
    Say("OK!");
  } catch (const std::exception& error) {
    Fail(error);
  }
}

void JMMain::Say(std::string text) {
  ok->SetText(std::move(text));
  ok->SetAlpha(1);
}

void JMMain::Fail(const std::exception& error) {
  // The log gets the raw error text, the label the wording from UserMessage.
  engine::LogError(error.what());
  Say(QuillFramework::UserMessage(error));
}

std::string JMMain::GZipCompressString(std::string_view rawString) {
  return GZipBase64Text::Pack(rawString);
}

std::string JMMain::GZipDecompressString(std::string_view zippedString) {
  return GZipBase64Text::Unpack(zippedString);
}

std::string JMMain::GetStringByString(std::string_view Value) {
  return GZipDecompressString(Value);
}

Bytes JMMain::Compress(ByteView rawData) { return engine::Gzip(rawData); }

Bytes JMMain::Decompress(ByteView zippedData) { return engine::Gunzip(zippedData); }

}  // namespace tables
