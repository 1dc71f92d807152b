// An evening sky with the sun, clouds and far mountains, for the inside of a large sphere. It
// writes no depth, so effects can tell it from the scene.

@queue background
@cull front
@fragment
@include arena
@include noise

// How much of this direction a range of mountains covers.
float Range(vec3 direction, float height, float seed) {
  float valley = mix(0.35, 1.0, smoothstep(0.03, 0.3, abs(direction.x - _SunDirection.x)));
  float ridge = height * valley * LayeredNoise(vec2(direction.x * 9.0 + seed, seed));
  return smoothstep(-0.002, 0.002, ridge - direction.y) * smoothstep(-0.05, 0.06, direction.y);
}

void main() {
  vec3 direction = normalize(vWorldPosition - _CameraPosition);
  vec3 color = SkyColor(direction);
  color += _SunColor * smoothstep(0.9988, 0.9993, dot(direction, _SunDirection));
  float cloud = LayeredNoise(direction.xy * vec2(5.0, 26.0) + 3.0);
  color = mix(color, vec3(1.0, 0.85, 0.8), 0.5 * smoothstep(0.55, 0.85, cloud) * smoothstep(0.05, 0.2, direction.y));
  color = mix(color, vec3(0.66, 0.5, 0.58), Range(direction, 0.15, 3.0));
  color = mix(color, vec3(0.42, 0.34, 0.5), Range(direction, 0.08, 11.0));
  outColor = vec4(color, 1.0);
}
