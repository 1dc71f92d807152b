// What sprites and lines are drawn with unless they name a material.
@queue transparent
@default _Color 1 1 1 1
@pass Flat
@blend alpha
@depth test
@fragment
uniform vec4 _Color;

void main() { outColor = texture(_MainTex, vUv) * vColor * _Color; }
