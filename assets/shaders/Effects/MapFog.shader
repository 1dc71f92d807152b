// Drifting fog over the map. It lies in the low, dark parts of _HeightMap, thickens with the
// distance from the player, and parts around them.

@default _HeightMap black
@fragment
@include noise
@include screen_effect
uniform sampler2D _HeightMap;
uniform vec4 _FogColor, _PlayerPos;
uniform float _FogDensity, _DepthFogDensity, _FogXSpeed, _FogYSpeed, _NoiseAmount;
uniform float _HeightMapSize;  // the world units that the height map covers, around the origin

void main() {
  vec2 world = ScenePosition(vUv).xy;
  float height = texture(_HeightMap, world / max(_HeightMapSize, 0.001) + 0.5).r;
  float away = length((vUv - _PlayerPos.xy) * Aspect());
  float wisps = LayeredNoise((world - vec2(_FogXSpeed, _FogYSpeed) * _Seconds) * vec2(0.4, 0.8));

  float fog = _FogDensity * (1.0 - height) + _DepthFogDensity * away;
  fog *= (1.0 + (wisps * 2.0 - 1.0) * _NoiseAmount) * smoothstep(0.06, 0.3, away);
  outColor = vec4(mix(Source(vUv), _FogColor.rgb, clamp(fog, 0.0, 1.0) * _FogColor.a), 1.0);
}
