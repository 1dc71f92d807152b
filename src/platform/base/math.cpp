#include "platform/base/math.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float cosX = std::hypot(m[0][1], m[1][1]);
  Vec3 angles(std::atan2(-m[2][1], cosX), 0, 0);
  if (cosX > 1e-4F) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  const auto wrap = [](float radians) {
    const float angle = glm::degrees(radians);
    return angle < -1e-4F ? angle + 360 : std::max(0.0F, angle);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

std::string ToString(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToString(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string ToString(Vec4 v) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
}

}  // namespace engine
