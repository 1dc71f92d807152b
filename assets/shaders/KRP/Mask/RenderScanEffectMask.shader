// Turns the picture into the mask of what a scan picks out: white on outlines and on whatever is
// bright, black on the plain ground between.

@fragment
@include screen_effect
void main() {
  float outline = smoothstep(0.3, 0.6, EdgeStrength(vUv, max(0.002 / Aspect(), TexelSize(_MainTex))));
  float bright = smoothstep(0.8, 0.86, Brightness(Source(vUv)));
  outColor = vec4(vec3(max(outline, bright)), 1.0);
}
