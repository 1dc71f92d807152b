// The game's way to the real-time audio/video service: one engine, its rooms, and remote streams
// played onto a renderer or a UI image. Without an engine the operations only log. Whatever the
// service reports, failures included, goes to the log as well.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_video/stream_surface.h"
#include "platform/scene/scene_object.h"

namespace QuillFramework {

class AvloUtils {
 public:
  AvloUtils() = delete;

  static void CreateEngine();
  static void DestroyEngine();
  static void ShowLog(const std::string& msg);

  static void LoginRoom(const std::string& userID, const std::string& userName,
                        const std::string& roomID);
  static void LogOutRoom(const std::string& roomID);

  // Each kind has one surface, on the first object that was given. Later streams show there too,
  // for as long as that object exists.
  static void PullStream2Renderer(const std::string& streamId,
                                  engine::SceneObject* remoteVideoPlane);
  static void PullStream2RawImage(const std::string& streamId,
                                  engine::SceneObject* remoteVideoRawImage);
  static void StopPlaySteam(const std::string& streamId);
  static void DismissPlayerStreamId();

 private:
  static void Play(const std::string& streamId, engine::StreamSurface& surface);

  static inline std::shared_ptr<engine::AvEngine> engine;
  static inline engine::Handle<engine::RendererStreamSurface> _rendererVideoSurface;
  static inline engine::Handle<engine::SceneObject> _remoteVideoPlane;
  static inline engine::Handle<engine::WidgetStreamSurface> _rawImageVideoSurface;
};

}  // namespace QuillFramework
