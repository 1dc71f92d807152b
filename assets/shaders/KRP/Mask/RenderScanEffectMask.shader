// Turns the picture into the mask of what a scan picks out: white on outlines and on whatever is
// bright, black on the plain ground between.

@fragment
@include screen_effect
void main() {
  float outline = smoothstep(0.2, 0.5, EdgeStrength(vUv, 0.002 / Aspect()));
  float bright = smoothstep(0.62, 0.7, Brightness(Source(vUv)));
  outColor = vec4(vec3(max(outline, bright)), 1.0);
}
