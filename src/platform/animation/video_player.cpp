/*
 * Plays a video by copying one frame at a time into a single texture. Play takes `video` over into
 * playing_ and sets up a playhead as long as the video. OnUpdate advances that playhead, and
 * ShowFrame turns its time into a frame index.
 */
#include "platform/animation/video_player.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(Video) { ENGINE_FIELDS(pictures, columns, rows, framesPerSecond); }

ENGINE_DESCRIBE(VideoPlayer) {
  ENGINE_FIELDS(video, playOnEnable, loop);
  type.Method("Play", &VideoPlayer::Play);
  type.Method("Pause", &VideoPlayer::Pause);
  type.Method("Stop", &VideoPlayer::Stop);
}

int Video::frameCount() const {
  if (columns < 1 || rows < 1) return 0;
  return TruncateToInt(static_cast<double>(pictures.size()) * columns * rows);
}

Image Video::Frame(int index) const {
  if (index < 0 || index >= frameCount() || !pictures[index / columns / rows])
    throw Error("video \"{}\" has no frame {}", name, index);
  const Image& sheet = pictures[index / columns / rows]->image();
  const int width = sheet.width() / columns;
  const int height = sheet.height() / rows;
  // With 4 columns and 2 rows, frame 13 is in picture 1 (13 / 4 / 2), row 1 (3 % 2), column 1 (13
  // % 4). Crop counts y from the bottom, so row 0 gets the highest y.
  const int row = index / columns % rows;
  return sheet.Crop(index % columns * width, sheet.height() - (row + 1) * height, width, height);
}

void VideoPlayer::Play() {
  paused_ = false;
  // After a pause the playhead goes on from where it was. A finished or exchanged video falls
  // through and starts over.
  if (isPlaying() && playing_ == video) return;
  if (!video || video->frameCount() == 0 || !(video->framesPerSecond > 0))
    throw Error("the video player of \"{}\" has no frames to play", object().name());
  playing_ = video;
  playhead_ = Playhead(static_cast<double>(video->frameCount()) / video->framesPerSecond, loop);
  shown_.reset();
  ShowFrame();
}

void VideoPlayer::Pause() { paused_ = true; }

void VideoPlayer::Stop() {
  playing_ = nullptr;
  playhead_ = {};
  texture_ = nullptr;
}

void VideoPlayer::OnEnable() {
  if (playOnEnable && video) Play();
}

void VideoPlayer::OnUpdate() {
  if (!isPlaying()) return;
  playhead_.SetLoop(loop);
  const std::vector<TimeSpan> passed = playhead_.Advance(Clock::deltaTime());
  ShowFrame();
  // Comes last because a handler may call Stop, which clears the playing_ that ShowFrame reads.
  if (!passed.empty() && passed.front().endsRun) completed.Emit(*this);
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::ShowFrame() {
  // At the very end the time gives an index equal to the frame count, which is cut to the last
  // frame.
  const int frame = std::min(FloorToInt((time() + kTimeSlack) * playing_->framesPerSecond),
                             playing_->frameCount() - 1);
  if (shown_ == frame) return;
  shown_ = frame;
  if (!texture_) texture_ = std::make_shared<Texture2D>();
  texture_->SetImage(playing_->Frame(frame));
}

}  // namespace engine
