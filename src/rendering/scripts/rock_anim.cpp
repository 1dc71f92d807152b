/*
 * Swings the height between two ends: each tween, when it finishes, starts the one for the
 * opposite direction. Only y is written, so x and z stay free for others to move.
 */
#include "rendering/scripts/rock_anim.h"

#include "platform/base/describe.h"
#include "platform/scene/random.h"
#include "platform/scene/transform.h"

using namespace engine;

ENGINE_DESCRIBE(RockAnim) { ENGINE_FIELDS(MoveY, originY, sign); }

void RockAnim::SetY(float y) {
  _y = y;
  const Vec3 position = transform().position();
  transform().SetPosition({position.x, y, position.z});
}

void RockAnim::OnCreate() {
  sign = Random::Range(0, 10) <= 5 ? -1 : 1;
  // A draw of 50 gives a swing of 0.1, which Move covers in 1.1 seconds each way.
  MoveY = static_cast<float>(Random::Range(1, 100)) * 0.002F;
  originY = _y = transform().position().y;
  Move(true);
}

void RockAnim::Move(bool away) {
  const float to = away ? originY + MoveY * static_cast<float>(sign) : originY;
  t.Kill();
  t = TweenFloat(*this, Y(), to, MoveY + 1, [this](float y) { SetY(y); })
          .WithEase(Ease::InOutSine)
          .Then([this, away] { Move(!away); });
}
