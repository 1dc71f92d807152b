// Helpers for full-screen effects. Lengths are in screen heights, so that an effect looks the same
// at every resolution.

// Turns a difference of screen positions into screen heights.
vec2 Aspect() { return vec2(_TargetSize.x / _TargetSize.y, 1.0); }

// Turns a length on the map, in screen heights at the usual zoom, into one at this zoom.
float Zoom(float cameraSize) { return 5.0 / max(cameraSize, 0.001); }

vec3 Source(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// smoothstep around `edge`, and defined for a width of 0 too.
float SoftStep(float edge, float width, float x) {
  return smoothstep(edge - width - 0.0001, edge + width + 0.0001, x);
}

// How sharply the picture changes across `reach`, in any channel.
float EdgeStrength(vec2 uv, vec2 reach) {
  vec2 mirrored = vec2(reach.x, -reach.y);
  return length(Source(uv + reach) - Source(uv - reach)) +
         length(Source(uv + mirrored) - Source(uv - mirrored));
}
