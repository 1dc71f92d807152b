// How the map's sprites receive the 2D light texture.

@keywords USE_LIGHTTYPE_2D_0
@default _Custom2dLightTexture black
uniform sampler2D _Custom2dLightTexture;
uniform vec4 _AmbientColor2d;
uniform float _UseCustom2dLighting;
uniform float _D2NIntensity;  // from full daylight at 0 to the ambient colour at 1

vec3 LitByMapLights(vec3 color) {
#ifdef USE_LIGHTTYPE_2D_0
  vec3 ambient = mix(vec3(1.0), _AmbientColor2d.rgb, _D2NIntensity);
  vec3 light = ambient + texture(_Custom2dLightTexture, ScreenUv()).rgb;
  return mix(color, color * light, _UseCustom2dLighting);
#else
  return color;
#endif
}
