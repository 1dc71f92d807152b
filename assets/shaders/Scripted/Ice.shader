// Frost that creeps up from the feet. It has covered the whole picture at a _dissolveIntensity of
// 0.4, just short of where the ice animation holds.
@queue transparent
@pass Flat
@blend alpha
@fragment
@include noise
uniform float _dissolveIntensity;

void main() {
  outColor = texture(_MainTex, vUv) * vColor;
  float reached = _dissolveIntensity / 0.4 - (0.65 * vUv.y + 0.3 * LayeredNoise(vUv * 7.0));
  float facet = Hash(mat2(6, 4, -4, 6) * vUv);
  vec3 ice = mix(outColor.rgb, mix(vec3(0.45, 0.75, 1), vec3(0.9, 0.98, 1), facet), 0.75);
  outColor.rgb = mix(outColor.rgb, ice, smoothstep(0.0, 0.05, reached));
}
