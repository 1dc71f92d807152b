// What meshes are drawn with unless they name a material.
@default _Color 1 1 1 1
@pass Lit
@depth write
@fragment
@include lights
uniform vec4 _Color;

void main() {
  vec3 surface = (texture(_MainTex, vUv) * vColor * _Color).rgb;
  outColor = vec4(surface * LightAt(vWorldPosition, normalize(vWorldNormal)), 1.0);
}
