// Invisible itself: patches of one layer melt into a single shape in an area mask.

@queue transparent

@pass AreaShape
@blend add
@fragment
void main() { outColor = vec4(1.0, 1.0, 1.0, texture(_MainTex, vUv).a * vColor.a); }
