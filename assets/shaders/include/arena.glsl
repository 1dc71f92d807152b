// The light and the air that the surfaces of a combat scene share.

@include lights
@default _ShadowRT white
uniform sampler2D _ShadowRT;
uniform vec4 _ProjShadowCol;
uniform vec4 _EnvironmentColor;

const vec3 kHorizon = vec3(0.98, 0.74, 0.55);
const vec3 kZenith = vec3(0.2, 0.3, 0.6);

vec3 SkyColor(vec3 direction) {
  float glare = pow(max(dot(direction, _SunDirection), 0.0), 48.0);
  return mix(kHorizon, kZenith, smoothstep(-0.05, 0.42, direction.y)) + 0.35 * glare * _SunColor;
}

// The sun stands low behind the arena, so a soft light from the front keeps the fighters readable.
vec3 Shaded(vec3 albedo, vec3 normal) {
  const vec3 kToFill = vec3(-0.5, 0.62, -0.6);
  float fill = 0.55 * smoothstep(-0.3, 1.0, dot(normal, kToFill));
  return albedo * (LightAt(vWorldPosition, normal) + fill);
}

vec3 Hazed(vec3 color) {
  vec3 view = vWorldPosition - _CameraPosition;
  return mix(color, SkyColor(normalize(view)), smoothstep(14.0, 60.0, length(view)));
}

// The projected shadows; the surroundings still light what lies in them.
vec3 InShadows(vec3 color) {
  float shadow = (1.0 - texture(_ShadowRT, ScreenUv()).r) * _ProjShadowCol.a;
  return mix(color, color * min(_ProjShadowCol.rgb + _EnvironmentColor.rgb, 1.0), shadow);
}
