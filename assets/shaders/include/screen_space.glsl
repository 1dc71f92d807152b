// Between the world and the camera's picture, whatever the size of the target being drawn.

// The place on the screen (0 to 1) at which the camera sees a world point.
vec2 ScreenUvOf(vec3 world) {
  vec4 clip = _CameraViewProjection * vec4(world, 1.0);
  return clip.xy / clip.w * 0.5 + 0.5;
}

// Whether the opaque scene hides a world point. For targets without a depth buffer of their own.
bool IsHidden(vec3 world) {
  const float kTolerance = 0.3;
  return distance(world, _CameraPosition) >
         distance(ScenePosition(ScreenUvOf(world)), _CameraPosition) + kTolerance;
}

bool SeesSky(vec2 uv) { return textureLod(_SceneDepth, uv, 0.0).r == 1.0; }
