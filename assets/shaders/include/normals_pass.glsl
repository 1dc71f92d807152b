// A pass that writes world normals, scaled from -1..1 to 0..1. Black means that nothing is there.

@depth write
@cull back
@fragment
void main() { outColor = vec4(normalize(vWorldNormal) * 0.5 + 0.5, 1.0); }
