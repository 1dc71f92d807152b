// A pool of light around _Center, a first darkness beyond it, and a second towards the edges.

@default _DarkCol 0.02 0.03 0.1 1
@default _Saturation 0.5
@default _Contrast 0.1
@default _UseMapLights 1
@default _Custom2dLightTexture black
@fragment
@include screen_effect
uniform vec4 _Center, _WindowSize, _DarkCol;
uniform float _CameraSize, _LightThesold, _LightSmoothness, _LightCurvity, _LightRangeU, _LightRangeV;
uniform float _DarkSmoothness, _DarkIntensity, _SecondDarkIntensity, _DarkCurvity;
uniform float _InSideAddLightsIntensity, _Saturation, _Contrast, _UseMapLights, _UseCustom2dLighting;
uniform sampler2D _Custom2dLightTexture;

// A curvity of 2 gives an ellipse; higher ones approach a rectangle.
float DistanceFromCenter() {
  vec2 offset = abs(vUv - _Center.xy) * vec2(_WindowSize.x / _WindowSize.y, 1.0) / Zoom(_CameraSize);
  offset = max(offset * vec2(_LightRangeU, _LightRangeV) * 4.0, 0.00001);
  float longer = max(offset.x, offset.y);
  vec2 powers = pow(offset / longer, vec2(_LightCurvity));
  return longer * pow(powers.x + powers.y, 1.0 / _LightCurvity);
}

void main() {
  vec3 color = Source(vUv);
  float beyond = DistanceFromCenter() - _LightThesold;
  float outside = smoothstep(0.0, _LightSmoothness + 0.0001, beyond);
  float remote = pow(smoothstep(0.0, _DarkSmoothness + 0.0001, beyond - _LightSmoothness), _DarkCurvity);
  float dark = _DarkIntensity * mix(outside * 0.7, 1.0, remote * _SecondDarkIntensity);

  // The map's own lights hold the darkness off.
  float lamps = Brightness(texture(_Custom2dLightTexture, vUv).rgb) * _UseMapLights * _UseCustom2dLighting;
  dark *= 1.0 - min(lamps, 1.0);

  vec3 dusk = mix(vec3(Brightness(color)), color, mix(1.0, _Saturation, dark));
  dusk += (dusk - 0.5) * _Contrast * dark;
  dusk *= 1.0 + _InSideAddLightsIntensity * _DarkIntensity * (1.0 - outside);
  outColor = vec4(mix(dusk, _DarkCol.rgb, dark * _DarkCol.a), 1.0);
}
