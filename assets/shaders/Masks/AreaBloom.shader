// Spreads the light of "_BloomAreaMask" over a frame that `_Exposure` dims.

@keywords USE_BLOOMAREA
@default _BloomAreaMask black
@default _Exposure 1 1 1
@default _Radius 0.06
@default _Strength 2
@fragment
@include noise
uniform sampler2D _BloomAreaMask;
uniform vec3 _Exposure;
uniform float _Radius;
uniform float _Strength;

// Samples along a sunflower spiral, which crowds them towards the middle.
vec3 Halo() {
  const int kSamples = 48;
  const float kGoldenAngle = 2.39996;
  vec2 reach = _Radius * vec2(_TargetSize.y / _TargetSize.x, 1.0);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float angle = kGoldenAngle * float(i) + radians(360.0) * Dither(gl_FragCoord.xy);
    float radius = (float(i) + 0.5) / float(kSamples);
    sum += texture(_BloomAreaMask, vUv + reach * radius * vec2(cos(angle), sin(angle))).rgb;
  }
  return sum / float(kSamples);
}

void main() {
  outColor = texture(_MainTex, vUv) * vec4(_Exposure, 1.0);
#ifdef USE_BLOOMAREA
  outColor.rgb += _Strength * Halo();
#endif
}
