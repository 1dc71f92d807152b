// Marches each view ray through the scene's point and spot lights and gathers what the air
// scatters. Dust breaks each light into shafts.

@default _Density 0.5
@fragment
@include lights
@include view_ray
uniform float _Density;

// Depends on the direction from the light alone, which is what makes a shaft.
float Dust(vec3 fromLamp) {
  vec2 around = normalize(fromLamp.xy + 1e-5);
  return smoothstep(0.3, 0.8, Noise(around * 3.5 + normalize(fromLamp).z * 0.5 + _Seconds * 0.3));
}

vec3 Scattered(ViewRay ray, int lamp) {
  const int kSteps = 24;
  vec2 stretch = StretchWithin(ray, _LampPositions[lamp].xyz, _LampPositions[lamp].w);
  float stride = (stretch.y - stretch.x) / float(kSteps);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kSteps && stride > 0.0; ++i) {
    vec3 point = _CameraPosition + ray.direction * (stretch.x + stride * (float(i) + ray.jitter));
    sum += LampLight(lamp, point) * Dust(point - _LampPositions[lamp].xyz);
  }
  return sum * stride;
}

void main() {
  ViewRay ray = RayThrough(vUv);
  vec3 light = vec3(0.0);
  for (int lamp = 0; lamp < _LampCount; ++lamp) light += Scattered(ray, lamp);
  outColor = vec4(_Density * light, 1.0);
}
