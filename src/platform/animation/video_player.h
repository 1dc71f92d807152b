// The video player. A video is a sequence of pictures, each of which may hold a grid of frames that
// is read row by row from the top left:
//
//   {"type": "Video", "pictures": ["videos/intro_1", "videos/intro_2"], "columns": 4, "rows": 2,
//    "framesPerSecond": 12}
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/playhead.h"
#include "platform/base/signal.h"
#include "platform/gfx/texture.h"
#include "platform/scene/scene_component.h"

namespace engine {

class Video : public Asset {
  ENGINE_CLASS(Video, Asset)

 public:
  int frameCount() const;
  // Throws when there is no such frame.
  Image Frame(int index) const;

  std::vector<std::shared_ptr<Texture2D>> pictures;
  int columns = 1;
  int rows = 1;
  float framesPerSecond = 24;
};

class VideoPlayer : public SceneComponent {
  ENGINE_CLASS(VideoPlayer, SceneComponent)

 public:
  // Starts `video`, or goes on after a pause. Throws when there is no video, or an empty one.
  void Play();
  void Pause();
  // Gives up the texture. Disabling the player does the same.
  void Stop();

  bool isPlaying() const { return playing_ && !paused_ && !playhead_.finished(); }
  double time() const { return playhead_.time(); }
  // Null until a video plays. Then it is one texture whose content changes, and which keeps the
  // last frame after the end.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  std::shared_ptr<Video> video;
  bool playOnEnable = true;
  bool loop = false;
  // The video has reached its end; a loop does so each time round.
  Signal<VideoPlayer&> completed;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void ShowFrame();

  std::shared_ptr<Video> playing_;
  Playhead playhead_;
  bool paused_ = false;
  std::optional<int> shown_;
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
