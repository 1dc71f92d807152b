/*
 * Plays an audio/video service without a network. Joining, leaving, starting and stopping change
 * rooms_ and streams_ at once but only queue their events; Poll then advances the streams and
 * delivers what is queued. Streams exist only while rooms_ is not empty, so a caller joins a room
 * before it starts one.
 */
#include "platform/audio_video/test_pattern_engine.h"

#include <array>

#include "platform/base/log.h"

namespace engine {
namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 72;
constexpr double kFramesPerSecond = 15;
constexpr double kQualityInterval = 3;
constexpr const char* kNoData = "{}";

void DrawPattern(Image& image, int frame) {
  constexpr std::array<Pixel, 8> kBars{{{235, 235, 235, 255},
                                        {235, 235, 0, 255},
                                        {0, 235, 235, 255},
                                        {0, 235, 0, 255},
                                        {235, 0, 235, 255},
                                        {235, 0, 0, 255},
                                        {0, 0, 235, 255},
                                        {20, 20, 20, 255}}};
  // 128 / 8 = 16, so x / kBarWidth stays within 0 to 7. A width that is no multiple of 8 would
  // index past the last bar.
  constexpr int kBarWidth = kWidth / kBars.size();
  constexpr int kLaneHeight = kHeight / 6;
  // Moves 4 pixels a frame and starts over after 32 frames: frame 31 gives 124, frame 32 gives 0.
  const int marker = frame % (kWidth / 4) * 4;
  for (int x = 0; x < kWidth; ++x) {
    const Pixel lane = x >= marker && x < marker + kLaneHeight ? kBars.front() : kBars.back();
    for (int y = 0; y < kHeight; ++y)
      image.At(x, y) = y < kLaneHeight ? lane : kBars[x / kBarWidth];
  }
}

}  // namespace

template <class Handler, class... Args>
void TestPatternEngine::Raise(const Handler& handler, Args... args) {
  // The handler is captured by reference, so it must be a member that outlives the queue, not a
  // temporary.
  events_.push_back([&handler, args...] {
    // A copy, because the handler may replace itself.
    if (const Handler call = handler) call(args...);
  });
}

void TestPatternEngine::JoinRoom(Text roomId, const AvUser& user) {
  if (roomId.empty() || user.id.empty())
    return Raise(roomHandlers.state, roomId, AvRoomState::Disconnected, kAvMissingId, kNoData);
  if (!rooms_.insert(roomId).second) return;
  const AvUser host{"host", "Host"};
  Raise(roomHandlers.state, roomId, AvRoomState::Connecting, kAvNoError, kNoData);
  Raise(roomHandlers.state, roomId, AvRoomState::Connected, kAvNoError, kNoData);
  Raise(roomHandlers.users, roomId, AvListChange::Added, std::vector{host}, 1);
  Raise(roomHandlers.streams, roomId, AvListChange::Added,
        std::vector{AvStream{host, roomId + "-host"}}, kNoData);
}

// Leaving the last room stops the streams first, so their Stopped events precede the room's
// Disconnected. Each id is copied, because StopStream erases the map entry that holds it and still
// needs the id for its event.
void TestPatternEngine::LeaveRoom(Text roomId) {
  if (!rooms_.erase(roomId)) return;
  while (rooms_.empty() && !streams_.empty()) StopStream(std::string(streams_.begin()->first));
  Raise(roomHandlers.state, roomId, AvRoomState::Disconnected, kAvNoError, kNoData);
}

void TestPatternEngine::StartStream(Text streamId) {
  if (rooms_.empty())
    return Raise(playerHandlers.state, streamId, AvPlayerState::Stopped, kAvNotInRoom, kNoData);
  if (streams_.try_emplace(streamId).second)
    Raise(playerHandlers.state, streamId, AvPlayerState::Requesting, kAvNoError, kNoData);
}

void TestPatternEngine::StopStream(Text streamId) {
  if (streams_.erase(streamId))
    Raise(playerHandlers.state, streamId, AvPlayerState::Stopped, kAvNoError, kNoData);
}

std::shared_ptr<Texture> TestPatternEngine::Picture(Text streamId) const {
  const auto stream = streams_.find(streamId);
  return stream == streams_.end() ? nullptr : stream->second.picture;
}

// Streams advance first, so the events they raise go out in this same call. Handlers run after
// that loop and may therefore start or stop streams.
void TestPatternEngine::Poll(float deltaTime) {
  for (auto& [streamId, playback] : streams_) Receive(streamId, playback, deltaTime);
  // What the handlers cause waits for the next frame.
  for (size_t due = events_.size(); due > 0 && !events_.empty(); --due) {
    // Popped before it runs, so that the loop does not rely on the queue's front after a handler
    // may have changed the queue.
    const std::function<void()> event = std::move(events_.front());
    events_.pop_front();
    Guarded(event);
  }
}

void TestPatternEngine::Close() {
  rooms_.clear();
  streams_.clear();
  events_.clear();
}

void TestPatternEngine::Receive(Text streamId, Playback& playback, float deltaTime) {
  const double before = playback.time;
  playback.time += deltaTime;
  const auto passed = [&](double interval) {
    // True when the step crosses a multiple of the interval: with 3 seconds, going from 2.9 to 3.1
    // turns 0 into 1. A long step that crosses several counts once.
    return FloorToInt(playback.time / interval) != FloorToInt(before / interval);
  };
  if (passed(kQualityInterval))
    Raise(playerHandlers.quality, streamId, AvQuality{.videoReceiveFps = kFramesPerSecond});
  if (playback.picture && !passed(1 / kFramesPerSecond)) return;
  if (!playback.picture) {
    playback.picture = std::make_shared<Texture2D>(kWidth, kHeight);
    Raise(playerHandlers.state, streamId, AvPlayerState::Playing, kAvNoError, kNoData);
    Raise(playerHandlers.mediaEvent, streamId, AvMediaEvent::FirstPicture);
  }
  // The same texture is redrawn, so holders of the pointer see the new frame. At 0.5 seconds the
  // frame is 7 and the marker stands at 28.
  DrawPattern(playback.picture->EditImage(), FloorToInt(playback.time * kFramesPerSecond));
  playback.picture->Apply();
}

}  // namespace engine
