/*
 * Plays one clip at a time through a ClipRun that the update moves on by the scaled frame time.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/clip_run.h"
#include "platform/base/describe.h"
#include "platform/scene/clock.h"

namespace engine {

ENGINE_DESCRIBE(ClipPlayer) {
  ENGINE_FIELDS(clip, playOnEnable, speed);
  type.Method("Play", &ClipPlayer::Play);
  type.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play() {
  if (!clip) throw Error("the clip player of \"{}\" has no clip", object().name());
  Stop();
  const auto run = run_ = std::make_shared<ClipRun>(clip, object());
  run->Advance(0);
}

void ClipPlayer::Stop() {
  // The stopped run stays in place but ignores further advances.
  if (run_) run_->Stop();
}

bool ClipPlayer::isPlaying() const { return run_ && run_->isPlaying(); }

void ClipPlayer::OnEnable() {
  if (playOnEnable && clip) Play();
}

void ClipPlayer::OnUpdate() {
  // The copy keeps the run alive if an event calls Play and replaces it.
  if (const auto run = run_) run->Advance(Clock::deltaTime() * speed);
}

}  // namespace engine
