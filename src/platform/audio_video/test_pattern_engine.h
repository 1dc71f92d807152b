// The desktop's audio/video engine. Every room has one other user, "host", who publishes the stream
// "<room>-host". Any stream plays while the engine is in a room, and shows colour bars with a
// moving marker.
#pragma once

#include <deque>
#include <map>
#include <set>

#include "platform/audio_video/av_engine.h"

namespace engine {

class TestPatternEngine final : public AvEngine {
 public:
  void JoinRoom(Text roomId, const AvUser& user) override;
  void LeaveRoom(Text roomId) override;
  void StartStream(Text streamId) override;
  void StopStream(Text streamId) override;
  std::shared_ptr<Texture> Picture(Text streamId) const override;

 private:
  struct Playback {
    double time = 0;
    std::shared_ptr<Texture2D> picture;
  };

  void Poll(float deltaTime) override;
  void Close() override;
  void Receive(Text streamId, Playback& playback, float deltaTime);

  // Queues a call of the handler, as it will be by then, with copies of the arguments.
  template <class Handler, class... Args>
  void Raise(const Handler& handler, Args... args);

  std::set<std::string> rooms_;
  std::map<std::string, Playback> streams_;
  std::deque<std::function<void()>> events_;
};

}  // namespace engine
