// How the map's sprites receive the 2D light texture.

@keywords USE_LIGHTTYPE_2D_0
@default _Custom2dLightTexture black
uniform sampler2D _Custom2dLightTexture;
uniform vec4 _AmbientColor2d;
uniform float _UseCustom2dLighting;

vec3 LitByMapLights(vec3 color) {
#ifdef USE_LIGHTTYPE_2D_0
  vec3 light = _AmbientColor2d.rgb + texture(_Custom2dLightTexture, ScreenUv()).rgb;
  return mix(color, color * light, _UseCustom2dLighting);
#else
  return color;
#endif
}
