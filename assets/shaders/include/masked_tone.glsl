// Tones the frame towards `_Tone`, apart from what the mask TONE_MASK holds.

@default _Tone 1.1 0.92 0.68 1
@fragment
uniform sampler2D TONE_MASK;
uniform vec4 _Tone;

void main() {
  vec4 frame = texture(_MainTex, vUv);
  vec3 toned = smoothstep(0.0, 1.0, dot(frame.rgb, vec3(0.3, 0.59, 0.11))) * _Tone.rgb;
  outColor = vec4(mix(frame.rgb, toned, _Tone.a * (1.0 - texture(TONE_MASK, vUv).r)), frame.a);
}
