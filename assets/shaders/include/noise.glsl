// Repeatable random numbers and smooth noise, all from 0 to 1. Integer mixing gives the same values
// on every driver.

float Hash(vec2 cell) {
  uvec2 n = uvec2(ivec2(floor(cell))) * uvec2(0x9E3779B1u, 0x85EBCA77u);
  uint h = (n.x ^ (n.y >> 7) ^ n.y) * 0xC2B2AE3Du;
  return float(((h ^ (h >> 15)) * 0x27D4EB2Fu) >> 8) / 16777216.0;
}

float Noise(vec2 p) {
  vec2 t = smoothstep(0.0, 1.0, fract(p));
  return mix(mix(Hash(p), Hash(p + vec2(1, 0)), t.x),
             mix(Hash(p + vec2(0, 1)), Hash(p + vec2(1, 1)), t.x), t.y);
}

float LayeredNoise(vec2 p) {
  return 0.57 * Noise(p) + 0.29 * Noise(p * 2.03 + 17.0) + 0.14 * Noise(p * 4.11 + 41.0);
}

// An offset for each pixel that neighbours share out evenly, so it shows less grain than Hash.
float Dither(vec2 pixel) { return fract(dot(floor(pixel), vec2(0.754878, 0.569840))); }
