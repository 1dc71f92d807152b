// The log, the application, JSON, messages, and the members that every described object has.
#include "bindings/described_members.h"
#include "platform/assets/asset.h"
#include "platform/base/application.h"
#include "platform/base/main_thread.h"
#include "platform/script/binding.h"
#include "platform/script/message_stream.h"
#include "platform/script/script_json.h"

using namespace engine;

SCRIPT_BINDINGS(Objects) {
  api.Namespace("Tessary.Engine");

  api.Class<Object>("EngineObject")
      .Static("IsAlive(target)", [](const script::Slot& target) { return script::IsAlive(target); })
      .Property("typeName", [](Object& self) { return self.Type().name(); })
      .Method("GetField(name)", GetDescribedField)
      .Method("SetField(name, value)", SetDescribedField)
      .Method("CallMethod(name, arguments = null)", CallDescribedMethod);

  api.Class<Asset, Object>("Asset")
      .Field("name", &Asset::name)
      .Property("path", &Asset::path)
      .Method("Destroy", &Asset::Destroy);
}

SCRIPT_BINDINGS(Application) {
  api.Namespace("Tessary.Engine");

  api.StaticClass("Log")
      .AnyThread()
      .Static("Info(line)", [](std::string_view line) { Log(line); })
      .Static("Warning(line)", [](std::string_view line) { LogWarning(line); })
      .Static("Error(line)", [](std::string_view line) { LogError(line); });

  api.StaticClass("MainThread")
      .AnyThread()
      .StaticProperty("isCurrent", MainThread::IsCurrent)
      .Static("Post(work)", [](std::function<void()> work) { MainThread::Post(std::move(work)); })
      .Via("EventAction");

  api.Enum<PlatformKind>("PlatformKind");
  api.Enum<Reachability>("Reachability", {{"None", Reachability::None},
                                          {"MobileData", Reachability::MobileData},
                                          {"LocalArea", Reachability::LocalArea}});
  api.StaticClass("Application")
      .AnyThread()
      .ReadOnlyField("platform", &Application::platform)
      .ReadOnlyField("version", &Application::version)
      .ReadOnlyField("identifier", &Application::identifier)
      .ReadOnlyField("reachability", &Application::reachability)
      .ReadOnlyField("persistentFolder", &Application::persistentFolder)
      .ReadOnlyField("programDataFolder", &Application::programDataFolder)
      .StaticProperty("isEditor", Application::IsEditor)
      .Static("Quit", Application::Quit);

  api.StaticClass("Json")
      .AnyThread()
      .Redirected<ReadScriptJson>("ToObject(text)")
      .Redirected<WriteScriptJson>("ToText(value)");
}

SCRIPT_BINDINGS(Messages) {
  api.Namespace("Tessary.Engine");

  api.StaticClass("Messages")
      .AnyThread()
      .Static("Encode(message)", [](std::shared_ptr<Message> self) { return EncodeMessage(*self); })
      .Static("Merge(message, bytes)", [](std::shared_ptr<Message> self, Bytes bytes) {
        DecodeMessage(*self, std::move(bytes));
      });

  api.Class<MessageReader>("MessageReader")
      .AnyThread()
      .Method("ReadTag", &MessageReader::ReadTag)
      .Method("SkipField", &MessageReader::SkipField)
      .Method("ReadInt32", &MessageReader::ReadInt32)
      .Method("ReadInt64", &MessageReader::ReadInt64)
      .Method("ReadSInt64", &MessageReader::ReadSInt64)
      .Method("ReadBool", &MessageReader::ReadBool)
      .Method("ReadFixed32", &MessageReader::ReadFixed32)
      .Method("ReadFloat", &MessageReader::ReadFloat)
      .Method("ReadDouble", &MessageReader::ReadDouble)
      .Method("ReadString", &MessageReader::ReadString)
      .Method("ReadBytes", &MessageReader::ReadBytes)
      .Method("ReadMessage(message)", &MessageReader::ReadMessage);

  api.Class<MessageWriter>("MessageWriter")
      .AnyThread()
      .Method("WriteTag(tag)", &MessageWriter::WriteTag)
      .Method("WriteInt64", &MessageWriter::WriteInt64)
      .Method("WriteSInt64", &MessageWriter::WriteSInt64)
      .Method("WriteBool", &MessageWriter::WriteBool)
      .Method("WriteFixed32", &MessageWriter::WriteFixed32)
      .Method("WriteFloat", &MessageWriter::WriteFloat)
      .Method("WriteDouble", &MessageWriter::WriteDouble)
      .Method("WriteString(text)", &MessageWriter::WriteString)
      .Method("WriteBytes(bytes)", &MessageWriter::WriteBytes)
      .Method("WriteMessage(message)", &MessageWriter::WriteMessage)
      .Static("SizeOfInt64", MessageWriter::SizeOfInt64)
      .Static("SizeOfSInt64", MessageWriter::SizeOfSInt64)
      .Static("SizeOfString(text)", MessageWriter::SizeOfString)
      .Static("SizeOfBytes(bytes)", MessageWriter::SizeOfBytes)
      .Static("SizeOfMessage(message)", MessageWriter::SizeOfMessage);
}
