// Soft round dots. Clips fade a whole effect through _MainAlpha.
@queue transparent
@default _MainAlpha 1
@blend alpha
@depth test
@fragment
uniform float _MainAlpha;

void main() {
  outColor = texture(_MainTex, vUv) * vColor;
  outColor.a *= (1.0 - smoothstep(0.2, 0.5, distance(vUv, vec2(0.5)))) * _MainAlpha;
}
