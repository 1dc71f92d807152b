// Lays the washes and the strokes on paper. The washes bleed, but only into tones like their own.

@fragment
@include noise
@include screen_effect
uniform sampler2D _ChineseInkTex, _ChineseInkEdgeTex;

float Wash() {
  float own = Brightness(Source(vUv));
  vec2 sum = vec2(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      float tone = Brightness(texture(_ChineseInkTex, vUv + vec2(x, y) * 0.006 / Aspect()).rgb);
      sum += vec2(tone, 1.0) * max(1.0 - abs(tone - own) * 4.0, 0.01);
    }
  }
  return sum.x / sum.y;
}

void main() {
  vec2 place = vUv * Aspect();
  float ink = 1.0 - smoothstep(0.12, 0.62, Wash() + (LayeredNoise(place * 9.0) - 0.5) * 0.14);
  ink = max(ink * 0.85, texture(_ChineseInkEdgeTex, vUv).r * 0.9);
  vec3 paper = vec3(0.94, 0.91, 0.83) - 0.05 * Noise(place * vec2(260.0, 90.0));
  outColor = vec4(mix(paper, vec3(0.07, 0.08, 0.1), ink), 1.0);
}
