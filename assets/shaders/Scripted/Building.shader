// A building that rises: with USE_DISSOLVE, all above _VerticalClip is cut away along a glowing,
// ragged line. The height is in world units above the object's origin.
@queue transparent
@keywords USE_DISSOLVE
@default _VerticalClip -1
@default _EdgeColor 1 0.75 0.3 1
@pass Flat
@blend alpha
@fragment
@include noise
uniform float _VerticalClip;
uniform vec4 _EdgeColor;

void main() {
  outColor = texture(_MainTex, vUv) * vColor;
#ifdef USE_DISSOLVE
  float height = vWorldPosition.y - _ObjectToWorld[3].y + 0.6 * Noise(vWorldPosition.xy * 5.0);
  if (height > _VerticalClip) discard;
  outColor.rgb = mix(_EdgeColor.rgb, outColor.rgb, smoothstep(0.0, 0.35, _VerticalClip - height));
#endif
}
