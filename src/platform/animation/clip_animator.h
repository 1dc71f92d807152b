// A state machine of clips. Its controller asset names the states and says what leads from one to
// another:
//
//   {"type": "ClipController",
//    "states": [{"name": "idle", "clip": "clips/idle"}, {"name": "hit", "clip": "clips/hit"}],
//    "transitions": [{"to": "hit", "trigger": "struck"}, {"from": "hit", "to": "idle"}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/scene_component.h"

namespace engine {

class ClipRun;

struct ClipState {
  ENGINE_RECORD(ClipState)

  std::string name;
  std::shared_ptr<Clip> clip;
};

struct ClipTransition {
  ENGINE_RECORD(ClipTransition)

  // Empty for any state.
  std::string from;
  std::string to;
  // Without a trigger, the transition is taken when the state's clip reaches its end.
  std::string trigger;
};

class ClipController : public Asset {
  ENGINE_CLASS(ClipController, Asset)

 public:
  // The first is the one to start in.
  std::vector<ClipState> states;
  // The first that applies is taken.
  std::vector<ClipTransition> transitions;
};

class ClipAnimator : public SceneComponent {
  ENGINE_CLASS(ClipAnimator, SceneComponent)

 public:
  const std::shared_ptr<ClipController>& controller() const { return controller_; }
  // The animator starts again in the new controller's first state.
  void SetController(std::shared_ptr<ClipController> controller);

  // Enters a state at once. Throws when the controller has none of that name.
  void Play(const std::string& state);
  // Takes the transition that `trigger` opens from the present state; false when there is none.
  bool Fire(const std::string& trigger);
  const std::string& state() const { return state_; }

  float speed = 1;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void EnterFirstState();
  void LeaveState();
  bool Follow(std::string_view trigger);

  std::shared_ptr<ClipController> controller_;
  std::string state_;
  std::shared_ptr<ClipRun> run_;
};

}  // namespace engine
