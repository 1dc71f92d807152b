// The passes that every sprite of the map has. A material's `_Glow` says how much its bright parts
// bloom, and `_ShowsGhosts` whether roles show through it.

@queue transparent
@default _Tiling 1 1
@default _ShowsGhosts 1
@default _CustomIceMask black
@default _RoleGhostMask black
@blend alpha
@fragment
uniform vec2 _Tiling;

vec4 SpriteColor() { return texture(_MainTex, vUv * _Tiling) * vColor; }

// 1 on the sprite's body; 0 around it and on its painted shadow.
float Silhouette() { return smoothstep(0.45, 0.75, SpriteColor().a); }

@pass Flat
@fragment
@include noise
@include map_lighting
uniform sampler2D _CustomIceMask;
uniform sampler2D _RoleGhostMask;
uniform float _ShowsGhosts;

vec3 Frozen(vec3 color) {
  float ice = texture(_CustomIceMask, ScreenUv()).r;
  if (ice == 0.0) return color;
  float grain = LayeredNoise(vWorldPosition.xy * vec2(2.5, 5.0));
  float crack = 1.0 - smoothstep(0.0, 0.025, abs(grain - 0.5));
  vec3 frost = mix(vec3(0.42, 0.66, 0.9), vec3(0.93, 0.98, 1.0), dot(color, vec3(0.4))) + 0.2 * crack;
  return mix(color, frost, smoothstep(0.3, 0.5, ice + (grain - 0.5) * min(ice, 0.6)));
}

// What is drawn before a role is covered by it anyway, so only what stands in front keeps this.
vec3 WithGhosts(vec3 color) {
  vec3 ghost = texture(_RoleGhostMask, ScreenUv()).rgb * _ShowsGhosts;
  return color * (1.0 - max(ghost.r, max(ghost.g, ghost.b))) + ghost;
}

void main() {
  vec4 color = SpriteColor();
  outColor = vec4(WithGhosts(LitByMapLights(Frozen(color.rgb))), color.a);
}

@pass Outline2dMask
@fragment
void main() { outColor = vec4(1.0, 1.0, 1.0, Silhouette()); }

// Half way: neither the source of an outline nor a place for one.
@pass Outline2dCulling
@fragment
void main() { outColor = vec4(0.5, 0.5, 0.5, Silhouette()); }

// Sprites that do not glow draw black, and so hide the glow behind them.
@pass BloomArea
@fragment
uniform float _Glow;

void main() {
  vec3 color = SpriteColor().rgb;
  float bright = smoothstep(0.7, 0.9, max(color.r, max(color.g, color.b)));
  outColor = vec4(color * bright * _Glow, Silhouette());
}

@pass AlphaBuffer
@fragment
void main() { outColor = vec4(1.0, 1.0, 1.0, Silhouette()); }
