// A lake at night. The moon's glitter lies along _MoonAngle: radians clockwise from straight up.
@queue transparent
@pass Flat
@blend alpha
@fragment
@include noise
uniform float _MoonAngle;

void main() {
  vec4 lake = texture(_MainTex, vUv) * vColor;
  vec2 fromMiddle = vUv - 0.5;
  float aside = dot(fromMiddle, vec2(cos(_MoonAngle), -sin(_MoonAngle)));
  float ripples = smoothstep(0.45, 0.75, Noise(vUv * vec2(22, 70) + vec2(_Seconds, 0)));
  float water = smoothstep(0.0, 0.15, lake.b - lake.r);
  float glitter = water * exp(-160.0 * aside * aside) * (0.25 + 0.75 * ripples);
  outColor = vec4(lake.rgb * vec3(0.3, 0.38, 0.55) + vec3(1, 0.95, 0.75) * glitter, lake.a);
}
