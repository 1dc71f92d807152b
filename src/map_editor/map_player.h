// The walker with which a designer tries out paths. Positions are local, with y up.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "map_editor/engine_names.h"

namespace Map {

// Steps of 45 degrees, counter-clockwise.
enum class MapPlayerDirection { Right, RigthUp, Up, LeftUp, Left, LeftDown, Down, RightDown };
enum class MapPlayerState { None, Idle, Run, Jump };

class MapPlayer : public SceneComponent {
  ENGINE_CLASS(MapPlayer, SceneComponent)

 public:
  // Walks from where it is now through the points, and calls `action` with each one it reaches.
  void PlayMoveAnimation(const std::vector<Vec2>& posList, std::function<void(Vec2)> action);
  // Ends the walk, which would otherwise carry the walker off again, and puts it there.
  void PlaceAt(Vec2 position);
  void PlayAnimation(MapPlayerDirection direction, MapPlayerState state);

  // An angle exactly between two directions gives Right.
  static MapPlayerDirection getMapPlayerDirection(float angle);
  // Degrees from `to` to `from`, counter-clockwise, 0 up to 360.
  static float VectorAngle(Vec2 from, Vec2 to);

  Handle<PositionTween> playerTweenPosition;
  Handle<SceneObject> _playerGo;
  Handle<Skeleton> _playerAnima;
  Handle<Skeleton> _yingziAnima;  // the shadow

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 position() const { return transform().localPosition(); }
  void OnDrag(Vec2 pixels);
  void updateTweenPosition();
  void OnStepFinished();

  std::deque<Vec2> waitPosList;
  std::function<void(Vec2)> stepEndAction;
  Vec2 destinationPos{0};
  MapPlayerDirection currentDirection = MapPlayerDirection::Right;
  MapPlayerState currentState = MapPlayerState::None;
};

}  // namespace Map
