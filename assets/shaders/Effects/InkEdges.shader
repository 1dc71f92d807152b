// The brush strokes of the ink painting: 1 on the picture's edges, with a hand's uneven pressure.

@fragment
@include noise
@include screen_effect
void main() {
  float pressure = Noise(vUv * Aspect() * 22.0);
  float edge = EdgeStrength(vUv, mix(0.0012, 0.0035, pressure) / Aspect());
  outColor = vec4(vec3(smoothstep(0.2, 0.6, edge)), 1.0);
}
