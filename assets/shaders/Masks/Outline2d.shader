// Draws a line around what "_Outline2dMask" holds at 1, except over the player, held at 0.5.

@default _OutlineColor 1 0.93 0.25 1
@default _Outline2dMask black
@fragment
uniform sampler2D _Outline2dMask;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _OutlineAlpha;

void main() {
  const int kDirections = 12;
  // A width of 1 is the same share of every screen: 6 pixels in 720.
  vec2 reach = _OutlineWidth * _TargetSize.y / 120.0 / _TargetSize.xy;
  float nearby = 0.0;
  for (int i = 0; i < kDirections; ++i) {
    float angle = radians(360.0) * float(i) / float(kDirections);
    nearby = max(nearby, texture(_Outline2dMask, vUv + reach * vec2(cos(angle), sin(angle))).r);
  }
  float free = 1.0 - smoothstep(0.1, 0.45, texture(_Outline2dMask, vUv).r);
  float line = smoothstep(0.55, 0.9, nearby) * free * _OutlineAlpha * _OutlineColor.a;
  vec4 frame = texture(_MainTex, vUv);
  outColor = vec4(mix(frame.rgb, _OutlineColor.rgb, line), frame.a);
}
