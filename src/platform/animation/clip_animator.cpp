/*
 * Keeps one clip run going for the present state and moves on by trigger or when the run reaches
 * its end. Both ways enter the first state if nothing runs yet, let Follow choose a transition and
 * let Play swap the run.
 */
#include "platform/animation/clip_animator.h"

#include <algorithm>

#include "platform/animation/clip_run.h"
#include "platform/base/describe.h"
#include "platform/scene/clock.h"

namespace engine {

ENGINE_DESCRIBE(ClipState) { ENGINE_FIELDS(name, clip); }
ENGINE_DESCRIBE(ClipTransition) { ENGINE_FIELDS(from, to, trigger); }
ENGINE_DESCRIBE(ClipController) { ENGINE_FIELDS(states, transitions); }

ENGINE_DESCRIBE(ClipAnimator) {
  type.Property("controller", &ClipAnimator::controller, &ClipAnimator::SetController);
  ENGINE_FIELDS(speed);
  type.Method("Fire", &ClipAnimator::Fire);
}

void ClipAnimator::SetController(std::shared_ptr<ClipController> controller) {
  controller_ = std::move(controller);
  LeaveState();
}

void ClipAnimator::LeaveState() {
  if (run_) run_->Stop();
  // The empty run is what makes EnterFirstState begin again.
  run_ = nullptr;
  state_.clear();
}

void ClipAnimator::Play(const std::string& state) {
  if (!controller_) throw Error("the animator of \"{}\" has no controller", object().name());
  const auto& states = controller_->states;
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&state](const ClipState& each) { return each.name == state; });
  if (found == states.end())
    throw Error("controller \"{}\" has no state \"{}\"", controller_->name, state);
  // The old run stops only after the lookup, so an unknown name leaves the present state playing.
  if (run_) run_->Stop();
  state_ = state;
  // A state without a clip is one whose clip has no length.
  const auto run = run_ =
      std::make_shared<ClipRun>(found->clip ? found->clip : std::make_shared<Clip>(), object());
  // Shows the new state's first values at once; zero seconds pass no events.
  run->Advance(0);
}

bool ClipAnimator::Fire(const std::string& trigger) {
  EnterFirstState();
  // An empty trigger would match the transitions that wait for a clip's end.
  return !trigger.empty() && Follow(trigger);
}

void ClipAnimator::OnUpdate() {
  EnterFirstState();
  const auto run = run_;
  // The local pointer keeps the run while its events play another state. A looping clip reports an
  // end on every round.
  if (run && run->Advance(Clock::deltaTime() * speed) && alive()) Follow("");
}

// Disabling only pauses, but an object that is put away starts afresh when it comes back.
void ClipAnimator::OnDisable() {
  if (!object().activeInScene()) LeaveState();
}

void ClipAnimator::EnterFirstState() {
  if (!run_ && controller_ && !controller_->states.empty()) Play(controller_->states.front().name);
}

bool ClipAnimator::Follow(std::string_view trigger) {
  if (!controller_) return false;
  for (const ClipTransition& transition : controller_->transitions) {
    if (transition.trigger != trigger) continue;
    if (!transition.from.empty() && transition.from != state_) continue;
    Play(transition.to);
    return true;
  }
  return false;
}

}  // namespace engine
