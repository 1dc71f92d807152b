// A band of ripples that runs from the middle of the screen to beyond its corners as _WaveProgress
// goes from 0 to 2.

@fragment
@include screen_effect
uniform float _WaveProgress;   // where the band is, in units of _WaveRadius / 2
uniform float _WaveRadius;
uniform float _WaveWidth;      // of the band
uniform float _WaveIntensity;  // the ripples' frequency
uniform float _Amplitude;      // how far they displace, in hundredths
uniform float _WaveStrength;   // how much their crests shine

void main() {
  vec2 offset = (vUv - 0.5) * Aspect();
  float ahead = length(offset) - _WaveProgress * _WaveRadius * 0.5;
  float band = 1.0 - smoothstep(0.0, _WaveWidth + 0.0001, abs(ahead));
  float wave = sin(ahead * _WaveIntensity) * band;
  vec2 outwards = offset / max(length(offset), 0.0001) / Aspect();
  vec3 color = Source(vUv + outwards * wave * _Amplitude * 0.01);
  outColor = vec4(color + vec3(0.06, 0.08, 0.1) * wave * _WaveStrength, 1.0);
}
