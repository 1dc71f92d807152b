// Keeps the picture sharp around the view point and shows _BlurTex beyond _Thresold0.

@fragment
@include screen_effect
uniform sampler2D _BlurTex;
uniform vec4 _ViewPoint;
uniform float _Thresold0, _Smoothness, _ViewDistance, _ViewHeightOffset;
uniform int _Rounded;

void main() {
  // Unless it is rounded, the sharp area has the screen's proportions.
  vec2 offset = (vUv - _ViewPoint.xy) * (_Rounded == 1 ? Aspect() : vec2(1.0));
  float away = length(offset * vec2(1.0, _ViewHeightOffset)) * 2.0 * _ViewDistance;
  float blurred = smoothstep(_Thresold0, _Thresold0 + _Smoothness + 0.0001, away);
  outColor = vec4(mix(Source(vUv), texture(_BlurTex, vUv).rgb, blurred), 1.0);
}
