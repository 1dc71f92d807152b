/*
 * Advances a tween by the frame time and turns that time into the progress that Apply() shows.
 * Begin() sets `from` and `to` before it calls Restart(), and OnUpdate() then carries the run to
 * its end, where it emits onFinished.
 */
#include "platform/ui/widget_tween.h"

#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/ui/panel.h"

namespace engine {
namespace {

// A panel fades what is below it by itself.
void CollectFaded(const SceneObject& object, std::vector<Widget*>& faded) {
  if (Panel* panel = object.GetComponent<Panel>()) return faded.push_back(panel);
  for (Widget* widget : object.GetComponents<Widget>()) faded.push_back(widget);
  for (const SceneObject* child : object.children()) CollectFaded(*child, faded);
}

std::vector<Widget*> FadedBy(const SceneObject& object) {
  std::vector<Widget*> faded;
  CollectFaded(object, faded);
  return faded;
}

}  // namespace

ENGINE_DESCRIBE(WidgetTween) { ENGINE_FIELDS(duration, delay, ease, playOnStart); }
ENGINE_DESCRIBE(PositionTween) { ENGINE_FIELDS(from, to); }
ENGINE_DESCRIBE(AlphaTween) { ENGINE_FIELDS(from, to); }

void WidgetTween::Rewind() {
  elapsed_ = 0;
  Apply(0);
}

// Shows nothing by itself: the first value appears at the next update.
void WidgetTween::Restart(float seconds, float wait) {
  duration = seconds;
  delay = wait;
  onFinished.Clear();
  SetEnabled(true);
  elapsed_ = 0;
  Play();
}

void WidgetTween::OnStart() {
  if (playOnStart) Play();
}

// With delay 1 and duration 2, 0.5 s gives progress 0, 2 s gives Eased(ease, 0.5) and 3 s ends the
// run. A zero duration is not divided by, as the run ends once the delay is over.
void WidgetTween::OnUpdate() {
  if (!playing_) return;
  elapsed_ += Clock::deltaTime();
  playing_ = elapsed_ < delay + duration;
  if (playing_) return Apply(elapsed_ <= delay ? 0 : Eased(ease, (elapsed_ - delay) / duration));
  Apply(1);
  // playing_ is already false, so a handler can set it again.
  onFinished.Emit();
}

PositionTween& PositionTween::Begin(SceneObject& object, float duration, Vec3 to) {
  PositionTween& tween = object.GetOrAddComponent<PositionTween>();
  tween.from = object.transform().localPosition();
  tween.to = to;
  tween.Restart(duration, 0);
  return tween;
}

void PositionTween::Apply(float progress) {
  transform().SetLocalPosition(progress == 1 ? to : Lerp(from, to, progress));
}

AlphaTween& AlphaTween::Begin(SceneObject& object, float duration, float to, float delay) {
  AlphaTween& tween = object.GetOrAddComponent<AlphaTween>();
  const std::vector<Widget*> faded = FadedBy(object);
  // The first widget found speaks for the group; the others jump to its alpha.
  tween.from = faded.empty() ? 1 : faded.front()->alpha();
  tween.to = to;
  tween.Restart(duration, delay);
  return tween;
}

void AlphaTween::Apply(float progress) {
  // Gathered anew at each step, so widgets added during the run fade too.
  for (Widget* widget : FadedBy(object()))
    widget->SetAlpha(progress == 1 ? to : Lerp(from, to, progress));
}

}  // namespace engine
