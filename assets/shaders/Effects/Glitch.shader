// A broken signal: rows and blocks jump sideways, the colours drift apart, and lines show.

@default _Strength 1
@fragment
@include noise
@include screen_effect
uniform float _Strength;

void main() {
  float tick = floor(_Seconds * 13.0);
  float row = Hash(vec2(vUv.y * 26.0, tick));
  float block = Hash(vUv * vec2(7.0, 15.0) + tick * 31.0);
  float tear = step(0.7, row) * (row - 0.85) * 0.6 + step(0.9, block) * 0.05;
  vec2 uv = vec2(fract(vUv.x + tear * _Strength), vUv.y);
  vec2 split = vec2((0.004 + 0.02 * step(0.7, row)) * _Strength, 0.0);
  vec3 color = vec3(Source(uv + split).r, Source(uv).g, Source(uv - split).b);
  color = mix(color, color.gbr, step(0.95, block) * min(_Strength, 1.0));
  outColor = vec4(color * (1.0 - 0.12 * _Strength * step(0.5, fract(vUv.y * 90.0))), 1.0);
}
