// A pane that shows the grabbed screen, in a thin frame.

@queue transparent
@default _GrabScreenTex black
@default _FrameColor 1 0.95 0.8 1
@fragment
uniform sampler2D _GrabScreenTex;
uniform vec4 _FrameColor;

void main() {
  const float kFrame = 0.03;
  vec2 uv = (vUv - kFrame) / (1.0 - 2.0 * kFrame);
  outColor = uv == clamp(uv, 0.0, 1.0) ? vec4(texture(_GrabScreenTex, uv).rgb, 1.0) : _FrameColor;
}
