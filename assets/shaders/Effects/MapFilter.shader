// Repaints the map in shades of _Color, from black through it to white, as far as its alpha says.

@fragment
@include screen_effect
uniform vec4 _Color;

void main() {
  vec3 color = Source(vUv);
  float tone = Brightness(color) * 2.0;
  vec3 shade = tone < 1.0 ? _Color.rgb * tone : mix(_Color.rgb, vec3(1.0), tone - 1.0);
  outColor = vec4(mix(color, shade, _Color.a), 1.0);
}
