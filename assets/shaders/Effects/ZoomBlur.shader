// Smears the picture towards a point; red and blue are smeared by amounts of their own.

@fragment
@include noise
@include screen_effect
const int kMaxSamples = 64;
uniform float _FocusPower, _OffsetU, _OffsetV, _ROffset, _BOffset;
uniform int _FocusDetail;

void main() {
  vec2 pull = (vec2(_OffsetU, _OffsetV) + 0.5 - vUv) * _FocusPower * 0.03;
  int samples = clamp(_FocusDetail, 1, kMaxSamples);
  // Without it, so few samples would show as separate copies of the picture.
  float jitter = Hash(gl_FragCoord.xy);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < samples; ++i) {
    vec2 shift = pull * (float(i) + jitter) / float(samples);
    sum += vec3(Source(vUv + shift * _ROffset).r, Source(vUv + shift).g, Source(vUv + shift * _BOffset).b);
  }
  outColor = vec4(sum / float(samples), 1.0);
}
