// Greys out a widget, sprite or skeleton. A vertex with aExtra.x = 1 belongs to a label's glyph,
// and its uv counts pixels of the glyph texture.
@queue transparent
@blend alpha

uniform sampler2D _GlyphTex;
varying float vGlyph;

@vertex
void main() {
  StandardVertex();
  vGlyph = aExtra.x;
}

@fragment
void main() {
  vec4 glyph = vec4(1.0, 1.0, 1.0, texture(_GlyphTex, vUv * TexelSize(_GlyphTex)).a);
  vec4 color = vColor * mix(texture(_MainTex, vUv), glyph, step(0.5, vGlyph));
  outColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
