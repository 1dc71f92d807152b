// The mean of a square of the picture, _Spread screen heights across.

@default _Spread 0.025
@fragment
@include screen_effect
uniform float _Spread;

void main() {
  vec3 sum = vec3(0.0);
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) sum += Source(vUv + vec2(x, y) / 4.0 * _Spread / Aspect());
  }
  outColor = vec4(sum / 25.0, 1.0);
}
