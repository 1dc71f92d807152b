// The frame of an impact: the picture burnt to black and white, with lines rushing to the middle.

@fragment
@include noise
@include screen_effect
uniform float _Intensity;

void main() {
  vec3 color = Source(vUv);
  vec2 offset = vUv - 0.5;
  float angle = atan(offset.y, offset.x + 0.00001);
  float ray = Noise(vec2(angle * 45.0, floor(_Seconds * 17.0) * 7.0));
  float lines = smoothstep(0.0, 0.03, ray * length(offset) * 2.0 - (1.4 - _Intensity));
  float burnt = smoothstep(0.25, 0.4, Brightness(color)) * (1.0 - lines);
  outColor = vec4(mix(color, mix(vec3(0.08, 0.0, 0.02), vec3(1.0, 0.98, 0.9), burnt), _Intensity), 1.0);
}
