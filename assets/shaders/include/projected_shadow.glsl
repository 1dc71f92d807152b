// A pass that flattens its object onto the shadow plane, away from the light SHADOW_LIGHT (position
// and intensity), and darkens the white shadow target there. SHADOW_SWAY makes it ripple.

@blend min
@depth off
@cull off
uniform vec4 SHADOW_LIGHT;
varying float vHeight;

@vertex
uniform vec3 _PlanePoint;
uniform vec3 _PlaneNormal;

void main() {
  StandardVertex();
  vec3 up = normalize(_PlaneNormal);
  float lightHeight = max(dot(SHADOW_LIGHT.xyz - _PlanePoint, up), 0.01);
  // What reaches as high as the light would cast an endless shadow.
  vHeight = clamp(dot(vWorldPosition - _PlanePoint, up), 0.0, 0.9 * lightHeight);
  vec3 fromLight = vWorldPosition - SHADOW_LIGHT.xyz;
  vec3 along = fromLight - up * dot(fromLight, up);
  vWorldPosition = SHADOW_LIGHT.xyz - up * lightHeight + along * lightHeight / (lightHeight - vHeight);
#ifdef SHADOW_SWAY
  vWorldPosition.x += 0.06 * vHeight * sin(vWorldPosition.z * 5.0 + _Seconds * 2.0);
#endif
  gl_Position = _CameraViewProjection * vec4(vWorldPosition, 1.0);
}

@fragment
uniform float _ShadowGradient;

void main() {
  float shadow = SHADOW_LIGHT.w * exp(-_ShadowGradient * vHeight);
#ifdef SHADOW_SWAY
  shadow *= 0.78 + 0.22 * sin(vWorldPosition.z * 14.0 + 2.0 * sin(vWorldPosition.x * 4.0) + _Seconds * 3.0);
#endif
  outColor = vec4(1.0 - shadow);
}
