// Shallow water. It receives the projected shadows and the planar reflection.

@default _Color 0.16 0.55 0.66 1
@default _PlaneReflectionTexture clear

@pass Lit
@depth write
@fragment
@include arena
@include noise
uniform sampler2D _PlaneReflectionTexture;
uniform vec3 _ReflectionPlanePos;
uniform vec4 _Color;

void main() {
  vec2 place = vWorldPosition.xz * vec2(1.2, 3.0) + _Seconds * 0.4;
  vec2 slope = vec2(Noise(place), Noise(place * 1.7 + 9.0)) - 0.5;
  vec3 view = normalize(vWorldPosition - _CameraPosition);
  vec3 sky = SkyColor(reflect(view, normalize(vec3(slope.x, 7.0, slope.y))));
  vec3 color = mix(_Color.rgb * (1.1 + 0.3 * slope.y), sky, 0.15 + 0.7 * pow(1.0 - abs(view.y), 4.0));

  // The reflection's default format has no alpha, so black stands for "nothing there". It is right
  // only for water that lies in the reflecting plane.
  vec3 mirrored = texture(_PlaneReflectionTexture, ScreenUv() + slope * vec2(0.016, 0.004)).rgb;
  float covered = smoothstep(0.0, 0.08, max(mirrored.r, max(mirrored.g, mirrored.b)));
  float inPlane = 1.0 - smoothstep(0.1, 0.5, abs(vWorldPosition.y - _ReflectionPlanePos.y));
  outColor = vec4(Hazed(InShadows(mix(color, mirrored, 0.65 * covered * inPlane))), 1.0);
}

@pass OnlyNormals
@include normals_pass
