// The outlines of the cells, about a pixel wide at any zoom. The texture coordinates count cell
// widths and heights from the middle of cell 0_0.
@queue transparent
@blend alpha

@fragment
void main() {
  vec2 world = vec2(vUv.y + vUv.x, vUv.y - vUv.x);
  vec2 pixelsAway = abs(fract(world) - 0.5) / fwidth(world);
  float line = clamp(1.0 - 1.2 * min(pixelsAway.x, pixelsAway.y), 0.0, 1.0);
  outColor = vec4(vColor.rgb, vColor.a * line);
}
