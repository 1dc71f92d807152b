/*
 * Walks a figure along a list of points, one tween per point. PlayMoveAnimation fills the queue,
 * updateTweenPosition takes the next point and starts the tween, and the tween's end leads to
 * OnStepFinished, which reports the point and starts the next step or goes idle. That signal is
 * connected only while the component is enabled, so the chain depends on it. Dragging goes through
 * PlaceAt, which breaks the walk off.
 */
#include "map_editor/map_player.h"

#include <cmath>

#include "platform/animation/skeleton.h"
#include "platform/base/describe.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_tween.h"

namespace Map {
namespace {

constexpr float kUnitsPerSecond = 130;
constexpr float kDragGain = 1.7F;

}  // namespace

ENGINE_DESCRIBE(MapPlayer) {
  ENGINE_FIELDS(playerTweenPosition, _playerGo, _playerAnima, _yingziAnima);
}

void MapPlayer::OnStart() {
  // The state starts as None, so this first call is not dropped as a repeat and the idle animation
  // does start.
  PlayAnimation(MapPlayerDirection::Right, MapPlayerState::Idle);
  auto& listener = engine::PointerListener::Of(object());
  listener.onDrag = [this](SceneObject&, Vec2 pixels) { OnDrag(pixels); };
  listener.onDragEnd = [](SceneObject&) { engine::Log("11OnDragEnd"); };
}

void MapPlayer::OnEnable() {
  playerTweenPosition->onFinished.Connect(*this, [this] { OnStepFinished(); });
}

void MapPlayer::OnDisable() {
  if (playerTweenPosition) playerTweenPosition->onFinished.Disconnect(*this);
}

void MapPlayer::OnDrag(Vec2 pixels) {
  const Widget& handle = object().RequireComponent<Widget>();
  // Subtracting the converted zero point removes the widget's offset and leaves the drag as a
  // distance in local units.
  const Vec2 units = handle.ScreenToLocal(pixels) - handle.ScreenToLocal(Vec2(0));
  PlaceAt(position() + units * kDragGain);
}

void MapPlayer::PlaceAt(Vec2 position) {
  waitPosList.clear();
  playerTweenPosition->Stop();
  PlayAnimation(currentDirection, MapPlayerState::Idle);
  transform().SetLocalPosition(Vec3(position, 0));
}

// The new points replace those still waiting. An empty list starts nothing, but a step already
// under way runs to its end and reports to the new `action`.
void MapPlayer::PlayMoveAnimation(const std::vector<Vec2>& posList,
                                  std::function<void(Vec2)> action) {
  waitPosList.assign(posList.begin(), posList.end());
  stepEndAction = std::move(action);
  if (!waitPosList.empty()) updateTweenPosition();
}

void MapPlayer::updateTweenPosition() {
  destinationPos = waitPosList.front();
  waitPosList.pop_front();
  const Vec2 step = destinationPos - position();

  PositionTween& tween = *playerTweenPosition;
  tween.from = Vec3(position(), 0);
  tween.to = Vec3(destinationPos, 0);
  // Keeps the speed the same for any distance: 260 units take 2 seconds.
  tween.duration = glm::length(step) / kUnitsPerSecond;
  tween.Rewind();
  PlayAnimation(getMapPlayerDirection(VectorAngle(step, Vec2(1, 0))), MapPlayerState::Run);
  tween.Play();
}

void MapPlayer::OnStepFinished() {
  // Runs a copy, because the callback may replace stepEndAction. The queue is looked at only
  // afterwards, so a PlaceAt in the callback ends the walk here.
  if (const auto action = stepEndAction) action(destinationPos);
  if (waitPosList.empty()) {
    PlayAnimation(currentDirection, MapPlayerState::Idle);
  } else {
    updateTweenPosition();
  }
}

void MapPlayer::PlayAnimation(MapPlayerDirection direction, MapPlayerState state) {
  // Keeps the looping animation from starting over at each point when the walker goes straight on.
  if (direction == currentDirection && state == currentState) return;
  currentDirection = direction;
  currentState = state;
  if (state != MapPlayerState::Run && state != MapPlayerState::Idle) return;

  // The direction's number is part of the name, so the order of the enum matters: Up is 2, giving
  // walk/walk_2 when running and walk/walk_2_1 when idle.
  const std::string animation = fmt::format("walk/walk_{}{}", static_cast<int>(direction),
                                            state == MapPlayerState::Idle ? "_1" : "");
  for (const Handle<Skeleton>& skeleton : {_playerAnima, _yingziAnima})
    skeleton->Play(0, animation, /*loop=*/true);
}

// Each sector reaches 22.5 degrees to both sides of its middle, so 100 falls in 67.5 to 112.5 and
// gives Up. Right lies around 0 and 360 and is left to the final return.
MapPlayerDirection MapPlayer::getMapPlayerDirection(float angle) {
  for (int sector = 1; sector < 8; ++sector) {
    const float middle = 45.0F * static_cast<float>(sector);
    if (angle > middle - 22.5F && angle < middle + 22.5F) return MapPlayerDirection{sector};
  }
  return MapPlayerDirection::Right;
}

float MapPlayer::VectorAngle(Vec2 from, Vec2 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-15F) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = glm::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F);
  const float angle = glm::degrees(std::acos(cosine));
  // acos tells only 0 to 180, and the sign of the cross product tells the side. A step of (0, -1)
  // against (1, 0) gives 90 and a positive product, so 270, which is Down.
  return from.x * to.y - from.y * to.x > 0 ? 360 - angle : angle;
}

}  // namespace Map
