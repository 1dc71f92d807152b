// Fog that thickens from _FogStart to _FogEnd away from the camera, and thins upwards. Noise makes
// it patchy, and _DisturbStrength curls the patches.

@default _FogHeight 3
@fragment
@include noise
@include screen_effect
uniform vec4 _FogColor;
uniform float _FogDensity, _FogStart, _FogEnd, _FogHeight;
uniform float _FogXSpeed, _FogYSpeed, _NoiseAmount, _DisturbStrength;

void main() {
  vec3 ray = ScenePosition(vUv) - _CameraPosition;
  float away = length(ray);
  // Beyond its end the fog hides what is there, so its own surface is what shows.
  vec3 world = _CameraPosition + ray * min(1.0, max(_FogEnd, 0.001) / away);

  vec2 place = (world.xz + vec2(0.0, world.y * 2.0) - vec2(_FogXSpeed, _FogYSpeed) * _Seconds) * 0.3;
  place += (Noise(place * 1.7 + _Seconds * 0.2) - 0.5) * _DisturbStrength;
  float patches = 1.0 + (LayeredNoise(place) * 2.0 - 1.0) * _NoiseAmount;
  float depth = clamp((away - _FogStart) / max(_FogEnd - _FogStart, 0.001), 0.0, 1.0);
  float low = exp(-max(world.y, 0.0) / _FogHeight);

  float fog = clamp(_FogDensity * sqrt(depth) * low * patches * 1.3, 0.0, 1.0);
  outColor = vec4(mix(Source(vUv), _FogColor.rgb, fog * _FogColor.a), 1.0);
}
