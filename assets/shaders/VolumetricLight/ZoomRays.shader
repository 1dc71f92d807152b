// Drags "_ZoomVolumetricLightMask" outwards from the focus into rays.

@default _ZoomVolumetricLightMask black
@default _Strength 6
@fragment
@include noise
@include light_blend
uniform sampler2D _ZoomVolumetricLightMask;
uniform float _FocusPower;  // how much of the way to the focus a ray gathers from, in percent
uniform int _FocusDetail;
uniform vec2 _FocusScreenPosition;  // from the middle, in pixels of a screen this wide:
uniform int _ReferenceResolutionX;
uniform float _Strength;

void main() {
  vec2 aspect = vec2(1.0, _TargetSize.y / _TargetSize.x);
  vec2 focus = 0.5 + _FocusScreenPosition / (float(max(_ReferenceResolutionX, 1)) * aspect);
  int steps = 8 * clamp(_FocusDetail, 1, 32);
  vec2 stride = (focus - vUv) * _FocusPower / 100.0 / float(steps);
  vec2 uv = vUv + stride * Dither(gl_FragCoord.xy);
  vec3 light = vec3(0.0);
  for (int i = 0; i < steps; ++i, uv += stride) light += textureLod(_ZoomVolumetricLightMask, uv, 0.0).rgb;
  outColor = WithLight(texture(_MainTex, vUv), _Strength * light / float(steps));
}
