// Replaces the sky by stars and a nebula. _dissolveIntensity burns it away from the edges of the
// screen towards _DissolveCenter (xy, from the screen's middle). _RayDistance lets it reach that far
// from the far plane towards the camera, over the distant ground. Angles are in degrees.

@default _DisturbTex grey
@default _DissolveTex grey
@fragment
@include noise
@include screen_effect
@include screen_space
uniform sampler2D _DisturbTex, _DissolveTex;
uniform samplerCube _StarCubeMap;
uniform vec4 _DissolveCenter, _dissolveEmission;
uniform float _RotateSpeedX, _RotateSpeedY, _RotateAngleX, _RotateAngleY;
uniform float _DisturbSpeedU, _DisturbSpeedV, _Alpha, _RayDistance;
uniform float _dissolveIntensity, _dissolveWidth, _dissolveSmoothness;

mat2 Turn(float degrees) {
  float angle = radians(degrees);
  return mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
}

vec3 Sky(vec3 direction) {
  direction.xz = Turn(_RotateAngleY + _RotateSpeedY * _Seconds) * direction.xz;
  direction.yz = Turn(_RotateAngleX + _RotateSpeedX * _Seconds) * direction.yz;
  vec2 flow = vUv + vec2(_DisturbSpeedU, _DisturbSpeedV) * _Seconds;
  vec2 place = direction.xy * 4.0 + direction.z + texture(_DisturbTex, flow).r;
  float band = exp(-abs(dot(direction, vec3(0.35, -0.92, 0.17))) * 4.5);
  float gas = LayeredNoise(place * 2.0);
  vec3 nebula = mix(vec3(0.15, 0.3, 0.95), vec3(1.0, 0.35, 0.75), Noise(place + 5.0));
  // A missing cube map is one white texel, which would outshine the nebula.
  vec4 stars = textureSize(_StarCubeMap, 0).x > 1 ? texture(_StarCubeMap, direction) : vec4(0.0);
  return vec3(0.02, 0.01, 0.08) + nebula * gas * (0.15 + band * gas * 1.8) + stars.rgb * stars.a;
}

void main() {
  vec3 color = Source(vUv);
  vec3 ray = ScenePosition(vUv) - _CameraPosition;
  float reach = _CameraPlanes.y * (1.0 - _RayDistance);
  float covered = SeesSky(vUv) ? 1.0 : SoftStep(reach, reach * 0.2, length(ray)) * step(0.001, _RayDistance);

  float fraying = texture(_DissolveTex, vUv).r + LayeredNoise(vUv * Aspect() * 9.0) - 1.0;
  float order = 0.9 - length(vUv - 0.5 - _DissolveCenter.xy) * 0.7 + fraying * 0.2;
  // Stretched, so that 0 leaves all of the sky and 1 none, glowing edge included.
  float softness = _dissolveSmoothness * 0.2;
  float margin = _dissolveWidth + softness * 2.0;
  float left = clamp(order, 0.001, 0.999) - mix(-margin, 1.0 + softness, _dissolveIntensity);
  float glow = 1.0 - SoftStep(_dissolveWidth, softness, left);

  vec3 sky = mix(Sky(normalize(ray)), _dissolveEmission.rgb, glow * _dissolveEmission.a);
  outColor = vec4(mix(color, sky, covered * SoftStep(0.0, softness, left) * clamp(_Alpha, 0.0, 1.0)), 1.0);
}
