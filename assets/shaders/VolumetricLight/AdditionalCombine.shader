// Lays "_VolumetricLightMap" over the frame.

@default _VolumetricLightMap black
@default _Strength 2.5
@fragment
@include light_blend
uniform sampler2D _VolumetricLightMap;
uniform float _Strength;

void main() {
  outColor = WithLight(texture(_MainTex, vUv), _Strength * texture(_VolumetricLightMap, vUv).rgb);
}
