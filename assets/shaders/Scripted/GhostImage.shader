// The wavering after-image behind a ghost, faded in by _Alpha.
@queue transparent
@pass Flat
@blend add
@fragment
uniform float _Alpha;

void main() {
  vec2 waver = vec2(0.025 * sin(vUv.y * 22.0 - _Seconds * 4.0), 0);
  outColor = vec4(0.25, 0.6, 1, 0.7 * texture(_MainTex, vUv + waver).a * _Alpha) * vColor;
}
