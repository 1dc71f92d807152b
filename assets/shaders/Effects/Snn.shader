// The symmetric-nearest-neighbour filter: of each two opposite neighbours it takes the one more
// like the pixel itself. That melts detail into flat patches and keeps edges sharp.

@default _Radius 0.016
@fragment
@include screen_effect
const int kTaps = 3;
uniform float _Radius;

void main() {
  vec3 center = Source(vUv);
  vec2 stride = _Radius / float(kTaps) / Aspect();
  vec4 sum = vec4(center, 1.0);
  for (int y = 0; y <= kTaps; ++y) {
    for (int x = y == 0 ? 1 : -kTaps; x <= kTaps; ++x) {
      vec3 one = Source(vUv + vec2(x, y) * stride);
      vec3 other = Source(vUv - vec2(x, y) * stride);
      sum += vec4(distance(one, center) < distance(other, center) ? one : other, 1.0);
    }
  }
  outColor = vec4(sum.rgb / sum.a, 1.0);
}
