// The plain blit.

@fragment
void main() { outColor = texture(_MainTex, vUv); }
