// Particles that are hot at _RootPos, in the world, and cool with their distance from it.
@queue transparent
@default _MainAlpha 1
@default _Reach 3
@pass Flat
@blend add
@fragment
uniform vec4 _RootPos;
uniform float _MainAlpha;
uniform float _Reach;

void main() {
  float cooled = min(distance(vWorldPosition, _RootPos.xyz) / _Reach, 1.0);
  float disc = 1.0 - smoothstep(0.15, 0.5, distance(vUv, vec2(0.5)));
  outColor = vec4(mix(vec3(1, 0.75, 0.2), vec3(0.5, 0.15, 1), cooled), disc * _MainAlpha) * vColor;
}
