// Vectors, rotations, colours and rectangles. In the world x points right, y up and z away from
// the viewer; angles are in degrees unless a name says otherwise.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {

// glm leaves these uninitialised: write `Vec3 position{0};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846F;
inline const Quat kNoRotation{1, 0, 0, 0};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color From(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// (x, y) is the corner with the lowest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Not clamped: t outside 0..1 extrapolates.
inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
  return Color::From(Lerp(from.ToVec4(), to.ToVec4(), t));
}

// Conversions that are defined for every value: they saturate, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  // halves go to the even neighbour

// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// The reverse, with each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat Inverse(Quat rotation);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);

// "(1.00, 2.00)", for log lines.
std::string ToString(Vec2 v);
std::string ToString(Vec3 v);
std::string ToString(Vec4 v);

}  // namespace engine
