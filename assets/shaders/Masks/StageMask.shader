// The override material of the full-screen mask: the stage is white, what occludes it black.

@blend alpha
@fragment
float Silhouette() { return smoothstep(0.45, 0.75, texture(_MainTex, vUv).a); }

@pass
@fragment
void main() { outColor = vec4(1.0, 1.0, 1.0, Silhouette()); }

@pass
@fragment
void main() { outColor = vec4(0.0, 0.0, 0.0, Silhouette()); }
