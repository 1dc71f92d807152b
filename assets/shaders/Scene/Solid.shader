// The fighters and the buildings of a combat scene, with the passes that the effects draw. An
// object's layer decides which effects pick it. `_HairShadow` is for faces.

@default _Color 1 1 1 1
@default _Tiling 1 1
@default _HairMask black
@depth write
@cull back
@fragment
@include arena
@include screen_space
uniform vec4 _Color;
uniform vec2 _Tiling;
uniform float _Emission;

vec3 SurfaceColor() {
  vec3 albedo = (texture(_MainTex, vUv * _Tiling) * _Color * vColor).rgb;
  return mix(Shaded(albedo, normalize(vWorldNormal)), albedo, _Emission);
}

@pass Lit
@fragment
uniform sampler2D _HairMask;
uniform float _HairShadow;

// Hair shades the skin a little below itself.
vec3 UnderHair(vec3 color) {
  if (_HairShadow == 0.0) return color;
  float above = texture(_HairMask, ScreenUvOf(vWorldPosition + vec3(-0.02, 0.07, 0.0))).r;
  return mix(color, color * vec3(0.66, 0.54, 0.54), step(0.75, above) * _HairShadow);
}

void main() { outColor = vec4(Hazed(UnderHair(SurfaceColor())), 1.0); }

@pass OnlyNormals
@include normals_pass

@pass CombatAlphaBuffer
@fragment
void main() {
  if (IsHidden(vWorldPosition)) discard;
  outColor = vec4(1.0);
}

@pass FaceBuffer
@fragment
void main() { outColor = vec4(0.5); }

@pass HairBuffer
@fragment
void main() { outColor = vec4(1.0); }

@pass ProjShadow
#define SHADOW_LIGHT _ProjLightPos1
@include projected_shadow

@pass SecondProjShadow
#define SHADOW_LIGHT _ProjLightPos2
@include projected_shadow

@pass ProjShadowOnWater
#define SHADOW_LIGHT _ProjLightPos1
#define SHADOW_SWAY
@include projected_shadow

// Mirrored in the level plane through `_ReflectionPlanePos`, which turns the triangles over.
@pass Reflection
@cull front
uniform vec3 _ReflectionPlanePos;
@vertex
void main() {
  StandardVertex();
  vec3 mirrored = vWorldPosition;
  mirrored.y = 2.0 * _ReflectionPlanePos.y - mirrored.y;
  gl_Position = _CameraViewProjection * vec4(mirrored, 1.0);
}
@fragment
void main() {
  if (vWorldPosition.y < _ReflectionPlanePos.y) discard;
  outColor = vec4(SurfaceColor(), 1.0);
}
