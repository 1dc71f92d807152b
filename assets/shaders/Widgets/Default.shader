// Pictures and text in one pass, so that labels do not break a batch. A vertex with aExtra.x = 1
// belongs to a glyph, and its uv counts pixels of the glyph texture, which may grow.
@queue transparent
@blend alpha

uniform sampler2D _GlyphTex;
varying float vGlyph;

@vertex
void main() {
  StandardVertex();
  vGlyph = aExtra.x;
  if (vGlyph > 0.5) vUv *= TexelSize(_GlyphTex);
}

@fragment
void main() {
  if (vGlyph > 0.5) {
    // Blending without gamma makes thin strokes look faint; this gives them their weight back.
    float coverage = textureLod(_GlyphTex, vUv, 0.0).a;
    outColor = vec4(vColor.rgb, vColor.a * coverage * (1.3 - 0.3 * coverage));
  } else {
    outColor = textureLod(_MainTex, vUv, 0.0) * vColor;
  }
}
