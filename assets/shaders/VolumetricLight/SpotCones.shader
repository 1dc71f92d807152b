// Marches each view ray through the cones of up to five spot lights and adds what their air
// scatters. `_InnerRate` is the share of a cone's angle over which it fades to its edge.

@default _Density 1.3
@fragment
@include view_ray
@include light_blend
const int kMaxLights = 5;
uniform float _MeshVolumetricLightCount;
uniform vec4 _MeshVolumetricLightBufferCol[kMaxLights];
uniform vec4 _MeshVolumetricLightBufferPos[kMaxLights];
uniform vec4 _MeshVolumetricLightBufferDir[kMaxLights];
uniform float _MeshVolumetricLightBufferRange[kMaxLights];
uniform float _MeshVolumetricLightBufferSpotAngle[kMaxLights];
uniform float _InnerRate;
uniform float _Density;

float Scattered(ViewRay ray, vec3 tip, vec3 axis, float range, float degrees) {
  const int kSteps = 32;
  vec2 stretch = StretchWithin(ray, tip, range);
  float stride = (stretch.y - stretch.x) / float(kSteps);
  if (stride <= 0.0) return 0.0;
  float edge = cos(radians(0.5 * degrees));
  float core = cos(radians(0.5 * degrees * (1.0 - _InnerRate))) + 1e-4;
  float sum = 0.0;
  for (int i = 0; i < kSteps; ++i) {
    vec3 fromTip = _CameraPosition + ray.direction * (stretch.x + stride * (float(i) + ray.jitter)) - tip;
    float away = max(length(fromTip), 1e-3);
    sum += smoothstep(edge, core, dot(fromTip, axis) / away) * max(1.0 - away / range, 0.0);
  }
  return sum * stride;
}

void main() {
  ViewRay ray = RayThrough(vUv);
  vec3 light = vec3(0.0);
  for (int i = 0; i < min(int(_MeshVolumetricLightCount), kMaxLights); ++i) {
    light += _MeshVolumetricLightBufferCol[i].rgb *
             Scattered(ray, _MeshVolumetricLightBufferPos[i].xyz, _MeshVolumetricLightBufferDir[i].xyz,
                       _MeshVolumetricLightBufferRange[i], _MeshVolumetricLightBufferSpotAngle[i]);
  }
  outColor = WithLight(texture(_MainTex, vUv), _Density * light);
}
