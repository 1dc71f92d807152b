// A copy of the picture without its alpha.

@fragment
void main() { outColor = vec4(texture(_MainTex, vUv).rgb, 1.0); }
