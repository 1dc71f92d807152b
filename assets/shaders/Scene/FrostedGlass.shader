// A pane that shows _BlurGlassTex behind it, blurred, with a bright frame. It must be drawn after
// the blur glass pass.

@queue transparent
@default _Color 0.85 0.93 1 0.25
@default _BlurGlassTex grey
@depth test
@fragment
uniform sampler2D _BlurGlassTex;
uniform vec4 _Color;

// The copy is point-filtered, so the blur weighs whole texels by their distance.
vec3 Behind() {
  vec2 texel = TexelSize(_BlurGlassTex);
  vec2 place = ScreenUv() / texel;
  vec4 sum = vec4(0.0);
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      vec2 tap = floor(place) + vec2(x, y) + 0.5;
      sum += vec4(texture(_BlurGlassTex, tap * texel).rgb, 1.0) * max(2.5 - distance(tap, place), 0.0);
    }
  }
  return sum.rgb / sum.a;
}

void main() {
  vec2 fromMiddle = abs(vUv - 0.5);
  float frame = step(0.492, max(fromMiddle.x, fromMiddle.y));
  outColor = vec4(mix(Behind(), _Color.rgb, max(_Color.a, frame)), 1.0);
}
