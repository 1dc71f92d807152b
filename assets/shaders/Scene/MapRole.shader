// A character on the map: a map sprite that also shows through what stands in front of it.

@include map_sprite
@default _ShowsGhosts 0
@default _GhostColor 0.45 0.85 1 0.85

@pass RoleGhost
@fragment
uniform vec4 _GhostColor;

void main() {
  float shade = 0.6 + 0.4 * dot(SpriteColor().rgb, vec3(0.33));
  outColor = vec4(_GhostColor.rgb * shade, _GhostColor.a * Silhouette());
}
