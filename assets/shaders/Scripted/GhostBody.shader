// A character that pales and turns see-through as _GhostIntensity goes from 0 to 1.
@queue transparent
@pass Flat
@blend alpha
@fragment
uniform float _GhostIntensity;

void main() {
  vec4 flesh = texture(_MainTex, vUv) * vColor;
  float shade = dot(flesh.rgb, vec3(0.3, 0.6, 0.1));
  vec4 spirit = vec4(mix(vec3(0.15, 0.35, 0.7), vec3(0.85, 1, 1), shade), flesh.a * 0.75);
  outColor = mix(flesh, spirit, _GhostIntensity);
}
