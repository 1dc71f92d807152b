// The two filters of the dual blur. _Offset spreads their taps, in half texels.

@default _Offset 1
@fragment
uniform float _Offset;

vec4 Tap(float x, float y) {
  return texture(_MainTex, vUv + vec2(x, y) * TexelSize(_MainTex) * 0.5 * _Offset);
}

vec4 Corners() { return Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0); }

// Down.
@pass
@fragment
void main() { outColor = (Tap(0.0, 0.0) * 4.0 + Corners()) / 8.0; }

// Up.
@pass
@fragment
void main() {
  vec4 sides = Tap(-2.0, 0.0) + Tap(2.0, 0.0) + Tap(0.0, -2.0) + Tap(0.0, 2.0);
  outColor = (Corners() * 2.0 + sides) / 12.0;
}
