// Grades the picture through a table of square slices that lie side by side.
@fragment
uniform sampler2D _Table;
uniform float _Contribution;

vec3 FromSlice(vec2 redGreen, float slice, float side) {
  vec2 texel = redGreen * (side - 1.0) + vec2(slice * side, 0.0) + 0.5;
  return texture(_Table, texel / vec2(side * side, side)).rgb;
}

void main() {
  vec4 source = texture(_MainTex, vUv);
  vec3 color = clamp(source.rgb, 0.0, 1.0);
  float side = float(textureSize(_Table, 0).y);
  float blue = color.b * (side - 1.0);
  vec3 graded = mix(FromSlice(color.rg, floor(blue), side), FromSlice(color.rg, ceil(blue), side),
                    fract(blue));
  outColor = vec4(mix(source.rgb, graded, _Contribution), source.a);
}
