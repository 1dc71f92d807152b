// Depth of field around the player: a blur along x, one along y, and the mix with the sharp picture.

@fragment
@include screen_effect
uniform float _BlurSize;

// Nine texels of a bell curve in five bilinear taps.
vec4 BlurAlong(vec2 direction) {
  vec2 texel = direction * TexelSize(_MainTex) * _BlurSize;
  vec3 near = Source(vUv + texel * 1.4) + Source(vUv - texel * 1.4);
  vec3 far = Source(vUv + texel * 3.2) + Source(vUv - texel * 3.2);
  return vec4(Source(vUv) * 0.24 + near * 0.31 + far * 0.07, 1.0);
}

@pass
@fragment
void main() { outColor = BlurAlong(vec2(1.0, 0.0)); }

@pass
@fragment
void main() { outColor = BlurAlong(vec2(0.0, 1.0)); }

@pass
@fragment
uniform sampler2D _OriginCameraColorTarget;
uniform vec4 _PlayerPos;
uniform float _CameraSize, _Range, _Smoothness, _RangeU, _RangeV;

void main() {
  float away = length((vUv - _PlayerPos.xy) * Aspect() * vec2(_RangeU, _RangeV)) / Zoom(_CameraSize);
  float blurred = smoothstep(_Range, _Range + _Smoothness * 0.5 + 0.0001, away);
  outColor = vec4(mix(texture(_OriginCameraColorTarget, vUv).rgb, Source(vUv), blurred), 1.0);
}
