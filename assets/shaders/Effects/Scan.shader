// A ring of light, _ScanLen from _Center, with ripples at its front and a dimmed map behind it.

@default _DisturbTex grey
@fragment
@include noise
@include screen_effect
uniform sampler2D _DisturbTex;
uniform vec4 _Center, _Disturb_Dir_Speed, _ScanBrightCol, _ScanDarkCol, _ScreenSize_Manual;
uniform float _CameraSize, _DisturbIntensity, _ScanLenU, _ScanLenV, _ScanLen, _ScanSmoothThresold;
uniform float _WaveRadius, _WaveStrength, _WaveSmoothThresold0, _WaveSmoothThresold1;

void main() {
  vec2 aspect = vec2(_ScreenSize_Manual.x / _ScreenSize_Manual.y, 1.0);
  vec2 offset = (vUv - _Center.xy) * aspect / Zoom(_CameraSize);
  vec2 drift = offset * _Disturb_Dir_Speed.xy + _Disturb_Dir_Speed.zw * _Seconds * 0.2;
  float disturbance = texture(_DisturbTex, drift).r + Noise(drift * 9.0) - 1.0;
  float ahead = length(offset * vec2(_ScanLenU, _ScanLenV)) - _ScanLen +
                disturbance * _DisturbIntensity * 0.1;

  // _WaveRadius is the ripples' frequency, and _WaveStrength their height in thousandths.
  float rippling = 1.0 - smoothstep(_WaveSmoothThresold1, _WaveSmoothThresold1 + _WaveSmoothThresold0 * 4.0 + 0.0001, abs(ahead));
  vec2 outwards = offset / max(length(offset), 0.0001) / aspect;
  vec3 color = Source(vUv + outwards * sin(ahead * _WaveRadius) * rippling * _WaveStrength * 0.001);

  float scanned = 1.0 - SoftStep(0.0, _ScanSmoothThresold * 0.25, ahead);
  vec3 revealed = mix(_ScanDarkCol.rgb * 0.5, _ScanBrightCol.rgb, Brightness(color));
  float front = exp(-abs(ahead) / (_ScanSmoothThresold + 0.001));
  outColor = vec4(mix(color, revealed, scanned * _ScanDarkCol.a) + _ScanBrightCol.rgb * _ScanBrightCol.a * front, 1.0);
}
