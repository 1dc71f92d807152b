// The real-time audio/video service: rooms of users, and their streams. On the desktop a stand-in
// answers (test_pattern_engine.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/gfx/texture.h"

namespace engine {

enum class AvScenario { General };

struct AvProfile {
  std::uint32_t appId = 0;
  // A secret: it must not reach the log.
  std::string appSign;
  bool testEnvironment = false;
  AvScenario scenario = AvScenario::General;
};

struct AvUser {
  std::string id;
  std::string name;
};

struct AvStream {
  AvUser user;
  std::string id;
};

enum class AvRoomState { Connecting, Connected, Disconnected };
enum class AvListChange { Added, Removed };
enum class AvPlayerState { Requesting, Playing, Stopped };
enum class AvMediaEvent { FirstPicture };
enum class AvQualityLevel { Good, Poor };
ENGINE_ENUM(AvRoomState, Connecting, Connected, Disconnected)
ENGINE_ENUM(AvListChange, Added, Removed)
ENGINE_ENUM(AvPlayerState, Requesting, Playing, Stopped)
ENGINE_ENUM(AvMediaEvent, FirstPicture)
ENGINE_ENUM(AvQualityLevel, Good, Poor)

struct AvQuality {
  AvQualityLevel level = AvQualityLevel::Good;
  double audioRenderFps = 0;
  double videoReceiveFps = 0;
};

// Error codes of the events.
inline constexpr int kAvNoError = 0;
inline constexpr int kAvMissingId = 1;
inline constexpr int kAvNotInRoom = 2;

// No operation fails: what becomes of it is reported to the handlers, on the main thread and never
// from inside the call.
class AvEngine {
 public:
  using Text = const std::string&;

  struct RoomHandlers {
    std::function<void(Text roomId, AvRoomState, int errorCode, Text extendedData)> state;
    std::function<void(Text roomId, AvListChange, const std::vector<AvUser>&, int userCount)> users;
    std::function<void(Text roomId, AvListChange, const std::vector<AvStream>&, Text extendedData)>
        streams;
  };

  struct PlayerHandlers {
    std::function<void(Text streamId, AvPlayerState, int errorCode, Text extendedData)> state;
    std::function<void(Text streamId, AvMediaEvent)> mediaEvent;
    std::function<void(Text streamId, const AvQuality&)> quality;
  };

  // A process has one engine at most; while it exists, Create returns it again.
  static std::shared_ptr<AvEngine> Create(const AvProfile& profile);
  // Ends that engine's rooms and streams without further events. `done` runs in a later frame, also
  // when there was no engine.
  static void Destroy(std::function<void()> done);

  virtual ~AvEngine() = default;

  virtual void JoinRoom(Text roomId, const AvUser& user) = 0;
  virtual void LeaveRoom(Text roomId) = 0;
  virtual void StartStream(Text streamId) = 0;
  virtual void StopStream(Text streamId) = 0;
  // The latest picture of a stream; null unless it is playing.
  virtual std::shared_ptr<Texture> Picture(Text streamId) const = 0;

  RoomHandlers roomHandlers;
  PlayerHandlers playerHandlers;

 protected:
  // Once a frame: receives pictures and raises the events that are due.
  virtual void Poll(float deltaTime) = 0;
  virtual void Close() = 0;

 private:
  friend class AvService;
};

}  // namespace engine
