// Lies over the ground and paints the two area masks on it, each with a rim.

@queue transparent
@blend premultiplied
@default _DangerArea black
@default _SafeArea black
@default _DangerColor 0.95 0.15 0.1 1
@default _SafeColor 0.15 0.55 1 1

@pass Flat
@fragment
uniform sampler2D _DangerArea;
uniform sampler2D _SafeArea;
uniform vec4 _DangerColor;
uniform vec4 _SafeColor;

vec4 Marking(sampler2D area, vec4 color) {
  float inside = texture(area, ScreenUv()).r;
  float stripe = smoothstep(0.4, 0.6, abs(fract((vWorldPosition.x + vWorldPosition.y) * 2.5) * 2.0 - 1.0));
  float fill = mix(0.95, 0.35 + 0.15 * stripe, smoothstep(0.45, 0.6, inside));
  return vec4(color.rgb, 1.0) * color.a * fill * smoothstep(0.2, 0.3, inside);
}

void main() {
  vec4 safe = Marking(_SafeArea, _SafeColor);
  outColor = safe + Marking(_DangerArea, _DangerColor) * (1.0 - safe.a);
}
