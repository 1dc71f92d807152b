// Bulges the picture like a wide lens. What would come from beyond its edge is black.

@fragment
@include screen_effect
uniform float _FactorX, _FactorY;

void main() {
  vec2 offset = vUv * 2.0 - 1.0;
  vec2 bent = offset * (1.0 + vec2(_FactorX, _FactorY) * 3.0 * (dot(offset, offset) - 1.2));
  float inside = 1.0 - smoothstep(1.0, 1.01, max(abs(bent.x), abs(bent.y)));
  outColor = vec4(Source(bent * 0.5 + 0.5) * inside, 1.0);
}
