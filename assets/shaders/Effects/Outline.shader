// Draws lines of _Col along the picture's edges. _LineWidth is in thousandths of its height.

@fragment
@include screen_effect
uniform float _LineWidth;
uniform vec4 _Col;

void main() {
  // The copy is point-filtered, so a line thinner than its texels is drawn fainter instead.
  vec2 reach = _LineWidth * 0.0005 / Aspect();
  vec2 texel = TexelSize(_MainTex);
  float line = smoothstep(0.3, 0.55, EdgeStrength(vUv, max(reach, texel)));
  line *= min(2.0 * reach.y / texel.y, 1.0);
  outColor = vec4(mix(Source(vUv), _Col.rgb, line * _Col.a), 1.0);
}
