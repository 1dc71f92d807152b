#include "framework/avlo/avlo_utils.h"

#include "framework/data_manager.h"
#include "platform/base/log.h"

namespace QuillFramework {

using namespace ::engine;

namespace {

using Text = AvEngine::Text;

template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
  AvloUtils::ShowLog(fmt::format(format, std::forward<Args>(args)...));
}

void OnRoomStateUpdate(Text roomId, AvRoomState state, int errorCode, Text extendedData) {
  Report("OnRoomStateUpdate--roomId:{}, state:{}, errorCode:{}, extendedData:{}", roomId,
         EnumName(state), errorCode, extendedData);
}

void OnRoomUserUpdate(Text roomId, AvListChange updateType, const std::vector<AvUser>& userList,
                      int userCount) {
  Report("OnRoomUserUpdate: roomId:{}, updateType:{}, userCount:{}", roomId, EnumName(updateType),
         userCount);
  for (const AvUser& user : userList)
    Report("OnRoomUserUpdate-用户信息:user_id:{}\n user_name:{}", user.id, user.name);
}

void OnRoomStreamUpdate(Text roomId, AvListChange updateType,
                        const std::vector<AvStream>& streamList, Text extendedData) {
  Report("OnRoomStreamUpdate: roomId:{}, updateType:{}, extendedData:{}", roomId,
         EnumName(updateType), extendedData);
  for (const AvStream& stream : streamList) {
    Report("OnRoomStreamUpdate-用户信息: user_id:{} user_name:{} stream_id:{}", stream.user.id,
           stream.user.name, stream.id);
  }
}

void OnPlayerStateUpdate(Text streamId, AvPlayerState state, int errorCode, Text extendedData) {
  Report("OnPlayerStateUpdate: stream_id:{}, state:{}, error_code:{}, extended_data:{}", streamId,
         EnumName(state), errorCode, extendedData);
}

void OnPlayerMediaEvent(Text streamId, AvMediaEvent event) {
  Report("OnPlayerMediaEvent: stream_id:{}, avlo_player_media_event:{}", streamId, EnumName(event));
}

void OnPlayerQualityUpdate(Text streamId, const AvQuality& quality) {
  Report(
      "OnPlayerQualityUpdate: stream_id:{}, avlo_stream_quality:{}, audio_render_fps:{}, "
      "video_recv_fps:{}",
      streamId, EnumName(quality.level), quality.audioRenderFps, quality.videoReceiveFps);
}

}  // namespace

void AvloUtils::CreateEngine() {
  ShowLog("创建 Avlo引擎");
  if (engine) return;
  const bool test = DataManager::IsAvloTest;
  const AvProfile profile{
      .appId = test ? DataManager::appId_Test() : DataManager::appId_Release(),
      .appSign = test ? DataManager::appSign_Test() : DataManager::appSign_Release(),
      .testEnvironment = test,
      .scenario = AvScenario::General};
  Report("初始化 appId：{}，isTest：{}", profile.appId, test);
  engine = AvEngine::Create(profile);
}

void AvloUtils::DestroyEngine() {
  ShowLog("销毁 Avlo引擎");
  AvEngine::Destroy([] { Log("destroy Avlo engine callback success"); });
  engine = nullptr;
}

void AvloUtils::ShowLog(const std::string& msg) { Log("Avlo:{}", msg); }

void AvloUtils::LoginRoom(const std::string& userID, const std::string& userName,
                          const std::string& roomID) {
  Report("登录房间 userID：{}，userName：{}，roomID：{}", userID, userName, roomID);
  if (!engine) return;
  engine->roomHandlers = {OnRoomStateUpdate, OnRoomUserUpdate, OnRoomStreamUpdate};
  engine->JoinRoom(roomID, {userID, userName});
}

void AvloUtils::LogOutRoom(const std::string& roomID) {
  ShowLog("退出房间");
  if (engine) engine->LeaveRoom(roomID);
  DismissPlayerStreamId();
}

void AvloUtils::PullStream2Renderer(const std::string& streamId, SceneObject* remoteVideoPlane) {
  Report("拉流 (Renderer) streamId：{}", streamId);
  if (streamId.empty() || !remoteVideoPlane || !engine) return;
  _remoteVideoPlane = remoteVideoPlane;
  if (!_rendererVideoSurface)
    _rendererVideoSurface = _remoteVideoPlane->AddComponent<RendererStreamSurface>();
  Play(streamId, *_rendererVideoSurface);
}

void AvloUtils::PullStream2RawImage(const std::string& streamId, SceneObject* remoteVideoRawImage) {
  Report("拉流 (RawImage) streamId：{}", streamId);
  if (streamId.empty() || !remoteVideoRawImage || !engine) return;
  if (!_rawImageVideoSurface) {
    _rawImageVideoSurface = remoteVideoRawImage->AddComponent<WidgetStreamSurface>();
    Transform& transform = remoteVideoRawImage->transform();
    transform.SetLocalRotation(transform.localRotation() * FromEuler({0, 0, -90}));
    transform.SetPosition(Vec3(0));
    transform.SetLocalScale({128, 1, 72});
  }
  Play(streamId, *_rawImageVideoSurface);
}

void AvloUtils::StopPlaySteam(const std::string& streamId) {
  Report("停止拉流 streamId：{}", streamId);
  if (engine) engine->StopStream(streamId);
  DismissPlayerStreamId();
}

void AvloUtils::DismissPlayerStreamId() { _remoteVideoPlane = nullptr; }

void AvloUtils::Play(const std::string& streamId, StreamSurface& surface) {
  surface.streamId = streamId;
  surface.source = engine;
  engine->playerHandlers = {OnPlayerStateUpdate, OnPlayerMediaEvent, OnPlayerQualityUpdate};
  engine->StartStream(streamId);
}

}  // namespace QuillFramework
