// The Light components that the camera sees.

const int kMaxLamps = 8;

uniform vec3 _AmbientLight;
uniform vec3 _SunDirection;  // towards the sun
uniform vec3 _SunColor;
uniform int _LampCount;
uniform vec4 _LampPositions[kMaxLamps];   // w: range
uniform vec4 _LampDirections[kMaxLamps];  // w: cosine of half the cone's angle
uniform vec4 _LampColors[kMaxLamps];

// What a point or spot light gives to a point in the air.
vec3 LampLight(int lamp, vec3 position) {
  vec3 ray = position - _LampPositions[lamp].xyz;
  float reach = max(length(ray), 0.0001);
  float falloff = max(1.0 - reach / max(_LampPositions[lamp].w, 0.0001), 0.0);
  float edge = _LampDirections[lamp].w;
  float cone = smoothstep(edge, mix(edge, 1.0, 0.3) + 0.0001,
                          dot(ray / reach, _LampDirections[lamp].xyz));
  return _LampColors[lamp].rgb * falloff * falloff * cone;
}

// All the light on a matt surface.
vec3 LightAt(vec3 position, vec3 normal) {
  vec3 light = _AmbientLight + _SunColor * max(dot(normal, _SunDirection), 0.0);
  for (int lamp = 0; lamp < _LampCount; ++lamp) {
    vec3 toLamp = normalize(_LampPositions[lamp].xyz - position);
    light += LampLight(lamp, position) * max(dot(normal, toLamp), 0.0);
  }
  return light;
}
