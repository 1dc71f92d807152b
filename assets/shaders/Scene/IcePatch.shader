// Invisible itself: it marks where the map's sprites freeze over.

@queue transparent

@pass CustomIce
@blend max
@fragment
void main() { outColor = vec4(texture(_MainTex, vUv).a * vColor.a); }
