// Shows the depth-normals texture in place of the frame.

@default _CustomCameraNormalsTexture black
@fragment
uniform sampler2D _CustomCameraNormalsTexture;

void main() { outColor = vec4(texture(_CustomCameraNormalsTexture, vUv).rgb, 1.0); }
