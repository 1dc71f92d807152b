// The override material of the zoom light's mask: the visible parts of its sources, in `_Color`.

@default _Color 1 0.85 0.5 1
@fragment
@include screen_space
uniform vec4 _Color;

void main() {
  if (IsHidden(vWorldPosition)) discard;
  outColor = _Color;
}
