// A circle of _Color around _Center: a bright rim, clear within and veiled without.

@fragment
@include screen_effect
uniform vec4 _Color, _Center;
uniform float _Range;

void main() {
  vec3 color = Source(vUv);
  float beyond = length((vUv - _Center.xy) * Aspect()) - _Range;
  vec3 veiled = _Color.rgb * (0.1 + 0.6 * Brightness(color));
  vec3 staged = mix(color, veiled, 0.85 * SoftStep(0.0, 0.004, beyond));
  staged += _Color.rgb * exp(-abs(beyond) * 70.0);
  outColor = vec4(mix(color, staged, _Color.a), 1.0);
}
