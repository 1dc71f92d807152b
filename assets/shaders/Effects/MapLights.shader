// The light texture: the sum of the 2D lights at each point of the map.
//
// _AddLightMap is a grey picture of the whole map, dark where things stand. Lights with the light
// map flag fall only on its bright parts, and lights with the shadow flag are stopped by its dark
// ones. _BGLightMap tints the lights that ask for it. Environment lights burn only at night.

@keywords _OFF _2X2
@default _BlueNoise grey
@default _HisLightMap black
varying vec2 vMapPosition;

@vertex
uniform mat4 _ViewProjectionMatrix;

void main() {
  StandardVertex();
  vec4 world = inverse(_ViewProjectionMatrix) * vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
  vMapPosition = world.xy / world.w;
}

@fragment
@include screen_effect
const int kMaxLights = 50;
const int kShadowSteps = 12;
const float kWorldUnitsPerRange = 0.1;

uniform int addLightsCount;
uniform vec4 _AdditionalLightsBufferPos[kMaxLights];
uniform vec4 _AdditionalLightsBufferColor[kMaxLights];
uniform float _AdditionalLightsBufferRange[kMaxLights];
uniform float _AdditionalLightsBufferSmoothness[kMaxLights];
uniform float _AdditionalLightsBufferScaleX[kMaxLights];
uniform float _AdditionalLightsBufferUseLightMap[kMaxLights];
uniform float _AdditionalLightsBufferUseBGLightMap[kMaxLights];
uniform float _AdditionalLightsBufferUseEnvironmentLight[kMaxLights];
uniform float _AdditionalLightsBufferUseShadow[kMaxLights];
uniform float _MapSizeX, _MapSizeY, _D2NIntensity;
uniform float _AttenThresold, _AttenSmoothness, _AttenIntensity;
uniform vec4 _PlayerPos, _BlueNoiseCoords;
uniform sampler2D _AddLightMap, _BGLightMap, _BlueNoise, _HisLightMap;
uniform mat4 _HIS_MATRIX_VP;
uniform int _Width, _Height, _FrameCount;

vec2 MapUv(vec2 world) { return world / max(vec2(_MapSizeX, _MapSizeY), 0.001) + 0.5; }

float Openness(vec2 world) { return textureLod(_AddLightMap, MapUv(world), 0.0).r; }

// The noise turns the bands of so coarse a march into grain, which the blur then removes.
float Visibility(vec2 light) {
  float jitter = textureLod(_BlueNoise, vUv * _BlueNoiseCoords.xy, 0.0).r;
  float visible = 1.0;
  for (int i = 0; i < kShadowSteps; ++i) {
    visible = min(visible, Openness(mix(vMapPosition, light, (float(i) + jitter) / float(kShadowSteps))));
  }
  return visible;
}

vec3 OneLight(int i) {
  vec2 center = _AdditionalLightsBufferPos[i].xy;
  vec2 offset = (vMapPosition - center) * vec2(_AdditionalLightsBufferScaleX[i], 1.0);
  float radius = max(_AdditionalLightsBufferRange[i] * kWorldUnitsPerRange, 0.0001);
  float inside = 1.0 - length(offset) / radius;
  if (inside <= 0.0) return vec3(0.0);

  // A soft rim, and within it a step up to the bright core.
  float strength = smoothstep(0.0, max(_AdditionalLightsBufferSmoothness[i], 0.001), inside);
  strength *= mix(1.0 - _AttenIntensity, 1.0, SoftStep(_AttenThresold, _AttenSmoothness, inside));
  if (_AdditionalLightsBufferUseLightMap[i] > 0.5) strength *= Openness(vMapPosition);
  if (_AdditionalLightsBufferUseEnvironmentLight[i] > 0.5) strength *= _D2NIntensity;
  if (_AdditionalLightsBufferUseShadow[i] > 0.5) strength *= Visibility(center);
  vec3 color = _AdditionalLightsBufferColor[i].rgb * _AdditionalLightsBufferColor[i].a;
  if (_AdditionalLightsBufferUseBGLightMap[i] > 0.5) {
    color *= textureLod(_BGLightMap, MapUv(vMapPosition), 0.0).rgb;
  }
  return color * strength;
}

void main() {
#ifdef _2X2
  ivec2 place = ivec2(round(vUv * vec2(_Width, _Height))) % 2;
  vec4 before = _HIS_MATRIX_VP * vec4(vMapPosition, 0.0, 1.0);
  bool wasInView = all(lessThan(abs(before.xy), vec2(before.w)));
  if (place.x + 2 * place.y != _FrameCount && wasInView) {
    outColor = textureLod(_HisLightMap, before.xy / before.w * 0.5 + 0.5, 0.0);
    return;
  }
#endif
  // The player is never left in the dark.
  vec3 light = vec3(0.35) * (1.0 - smoothstep(0.03, 0.14, length((vUv - _PlayerPos.xy) * Aspect())));
  for (int i = 0; i < addLightsCount; ++i) light += OneLight(i);
  outColor = vec4(light, 1.0);
}
