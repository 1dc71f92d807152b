// Adds light to a frame so that bright parts near white without clipping.

vec4 WithLight(vec4 frame, vec3 light) {
  return vec4(frame.rgb + max(1.0 - frame.rgb, 0.0) * (1.0 - exp(-light)), frame.a);
}
