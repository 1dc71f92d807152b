// The real-time audio/video service.
#include "framework/avlo/avlo_utils.h"
#include "platform/script/binding.h"

using QuillFramework::AvloUtils;

SCRIPT_BINDINGS(Avlo) {
  api.Namespace("QuillFramework");

  api.StaticClass("AvloUtils")
      .Static("CreateEngine", AvloUtils::CreateEngine)
      .Static("DestroyEngine", AvloUtils::DestroyEngine)
      .Static("ShowLog(msg)", AvloUtils::ShowLog)
      .Static("LoginRoom(userID, userName, roomID)", AvloUtils::LoginRoom)
      .Static("LogOutRoom(roomID)", AvloUtils::LogOutRoom)
      .Static("PullStream2Renderer(streamId, remoteVideoPlane)", AvloUtils::PullStream2Renderer)
      .Static("PullStream2RawImage(streamId, remoteVideoRawImage)", AvloUtils::PullStream2RawImage)
      .Static("StopPlaySteam(streamId)", AvloUtils::StopPlaySteam)
      .Static("DismissPlayerStreamId", AvloUtils::DismissPlayerStreamId);
}
