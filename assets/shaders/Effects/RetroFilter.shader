// Old film: sepia, grain, scratches, flicker and dark corners.

@fragment
@include noise
@include screen_effect
uniform float _Intensity;

void main() {
  const float kPicturesPerSecond = 11.0;
  vec3 color = Source(vUv);
  float picture = floor(_Seconds * kPicturesPerSecond);
  float tone = smoothstep(0.05, 0.9, Brightness(color));
  tone += (Hash(vUv * Aspect() * 360.0 + picture * 37.0) - 0.5) * 0.12;
  tone *= 0.95 + 0.1 * Hash(vec2(picture, 1.0));
  tone += step(0.99, Hash(vec2(vUv.x * 400.0, picture))) * Noise(vec2(picture, vUv.y * 4.0)) * 0.35;
  tone *= 1.0 - 0.7 * smoothstep(0.35, 0.8, length(vUv - 0.5));
  vec3 sepia = mix(vec3(0.13, 0.07, 0.03), vec3(1.0, 0.89, 0.68), tone);
  outColor = vec4(mix(color, sepia, _Intensity), 1.0);
}
