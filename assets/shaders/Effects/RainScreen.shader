// Rain on a window: drops run down at the speed _T, each a small lens with a clear trail, on a pane
// misted by _Blur. _Alpha fades all of it.

@default _Alpha 1
@default _T 1
@fragment
@include noise
@include screen_effect
uniform float _Alpha, _T, _Blur;

// xy: the place within a drop, from -1 to 1, or 0 outside. z: how wet the pane is.
vec3 Drops(vec2 place, float columns) {
  const float kCellHeight = 4.0;
  vec2 grid = place * columns;
  grid.y = grid.y / kCellHeight + _Seconds * _T * (0.2 + 0.4 * Hash(vec2(grid.x, columns))) + Hash(vec2(grid.x, 3.0));
  float chance = Hash(grid + columns * 13.0);
  vec2 offset = (fract(grid) - vec2(0.35 + 0.3 * chance, 0.15)) * vec2(1.0, kCellHeight);
  offset.x += sin(place.y * 30.0 + chance * 40.0) * 0.05;
  vec2 lens = offset / (vec2(0.17, 0.23) * (0.7 + 0.6 * chance));
  float drop = 1.0 - smoothstep(0.85, 1.0, length(lens));
  float trail = (1.0 - smoothstep(0.2, 0.6, abs(lens.x))) * step(0.0, offset.y) * (1.0 - fract(grid.y));
  return vec3(lens * drop, max(drop, trail * 0.7)) * step(0.25, chance);
}

void main() {
  vec2 place = vUv * Aspect();
  vec3 water = (Drops(place, 7.0) + Drops(place + 3.0, 13.0)) * _Alpha;
  float mist = _Alpha * (1.0 - min(water.z, 1.0));

  vec2 uv = vUv - water.xy * 0.05 / Aspect();
  vec2 spread = _Blur * mist * 0.005 / Aspect();
  vec3 color = vec3(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) color += Source(uv + vec2(x, y) * spread) / 9.0;
  }

  vec2 slanted = vec2(place.x - place.y * 0.2, place.y + _Seconds * _T * 2.0);
  float streak = smoothstep(0.86, 1.0, Noise(slanted * vec2(170.0, 7.0)));
  color = mix(color, vec3(0.35, 0.42, 0.52), 0.35 * mist) + 0.25 * streak * _Alpha;
  outColor = vec4(color + 0.3 * water.y * length(water.xy), 1.0);
}
