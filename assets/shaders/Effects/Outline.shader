// Draws lines of _Col along the picture's edges. _LineWidth is in thousandths of its height.

@fragment
@include screen_effect
uniform float _LineWidth;
uniform vec4 _Col;

void main() {
  float line = smoothstep(0.25, 0.45, EdgeStrength(vUv, _LineWidth * 0.0005 / Aspect()));
  outColor = vec4(mix(Source(vUv), _Col.rgb, line * _Col.a), 1.0);
}
