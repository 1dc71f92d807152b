// The picture sways, loses its reds, and is lit by the net of light that waves cast.

@fragment
@include noise
@include screen_effect
uniform float _Intensity;

float Caustics(vec2 place) {
  vec2 warped = place + vec2(Noise(place + _Seconds * 0.6), Noise(place - _Seconds * 0.5 + 9.0));
  return pow(1.0 - abs(Noise(warped * 1.3) * 2.0 - 1.0), 9.0);
}

void main() {
  vec2 place = vUv * Aspect();
  vec2 sway = sin(place.yx * vec2(28.0, 22.0) + _Seconds * vec2(2.1, 1.7)) * 0.006;
  vec3 color = Source(vUv + sway / Aspect() * _Intensity);
  vec3 water = mix(vec3(0.0, 0.1, 0.28), vec3(0.05, 0.32, 0.48), vUv.y);
  vec3 sunk = color * vec3(0.3, 0.5, 0.65) + water + vec3(0.16, 0.24, 0.24) * Caustics(place * 7.0);
  outColor = vec4(mix(color, sunk, _Intensity), 1.0);
}
