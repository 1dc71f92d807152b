// Blurs "_VolumetricLightMap" by `_BlurSize`: first across, then up and down.

@default _VolumetricLightMap black
@fragment
uniform sampler2D _VolumetricLightMap;
uniform float _BlurSize;

vec4 Blurred(vec2 direction) {
  // A share of the screen's height, as the light map's own size changes from step to step.
  vec2 stride = direction * _BlurSize * _TargetSize.y / 400.0 / _TargetSize.xy;
  vec4 sum = vec4(0.0);
  for (int i = -2; i <= 2; ++i)
    sum += float(3 - abs(i)) * texture(_VolumetricLightMap, vUv + stride * float(i));
  return sum / 9.0;
}

@pass
@fragment
void main() { outColor = Blurred(vec2(1.0, 0.0)); }

@pass
@fragment
void main() { outColor = Blurred(vec2(0.0, 1.0)); }
