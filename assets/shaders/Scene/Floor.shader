// The arena's paving, laid out in world space. It receives the projected shadows and, by its
// `_Gloss`, the screen-space reflections.

@default _TileSize 2.4
@default _Gloss 0.8
@default _SSRTexture black

@pass Lit
@depth write
@fragment
@include arena
uniform sampler2D _SSRTexture;
uniform float _TileSize;
uniform float _Gloss;

vec3 Paving(vec2 place) {
  vec2 uv = place / _TileSize;
  // Far tiles are smaller than a pixel and would shimmer.
  float blur = smoothstep(0.02, 0.12, length(fwidth(uv)));
  vec3 stone = mix(texture(_MainTex, uv).rgb, vec3(0.7, 0.66, 0.59), blur);
  float fromRing = abs(length(place - vec2(0.0, 1.0)) - 3.4);
  return mix(stone * vec3(0.85, 0.35, 0.3), stone, smoothstep(0.16, 0.2, fromRing));
}

void main() {
  vec3 color = InShadows(Shaded(Paving(vWorldPosition.xz), normalize(vWorldNormal)));
  vec3 mirrored = texture(_SSRTexture, ScreenUv()).rgb;
  float covered = min(2.0 * max(mirrored.r, max(mirrored.g, mirrored.b)), 1.0);
  outColor = vec4(Hazed(mix(color, color * (1.0 - covered) + mirrored, _Gloss)), 1.0);
}

@pass OnlyNormals
@include normals_pass
