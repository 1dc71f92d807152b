// The stretch of a pixel's view ray along which air can scatter light.

@include noise

struct ViewRay {
  vec3 direction;
  float length;  // to the scene's surface
  float jitter;  // 0 to 1; turns the bands of a coarse march into fine grain
};

ViewRay RayThrough(vec2 uv) {
  vec3 toSurface = ScenePosition(uv) - _CameraPosition;
  return ViewRay(normalize(toSurface), length(toSurface), Dither(gl_FragCoord.xy));
}

// From where to where the ray runs inside a sphere; the first is not below the second if nowhere.
vec2 StretchWithin(ViewRay ray, vec3 center, float radius) {
  vec3 toCenter = center - _CameraPosition;
  float nearest = dot(toCenter, ray.direction);
  float halfChord = sqrt(max(radius * radius - dot(toCenter, toCenter) + nearest * nearest, 0.0));
  return clamp(vec2(nearest - halfChord, nearest + halfChord), 0.0, ray.length);
}
