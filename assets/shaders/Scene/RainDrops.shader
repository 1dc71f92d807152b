// Splashes on the ground, one in each cell of a grid that a Rain component animates. _CellNum and
// _BaseTile must match that component's `cellNum` and `baseTile`.

@queue transparent
@default _CellNum 10
@default _BaseTile 16
@default _Tiling 1 1
@pass Flat
@blend alpha
@depth test
@fragment
@include noise
const int kMaxCells = 196;
uniform float _TileArr[kMaxCells];
uniform float _AlphaArr[kMaxCells];
uniform float _CellNum, _BaseTile;
uniform vec2 _Tiling;

float Ring(float away, float radius) { return 1.0 - smoothstep(0.015, 0.045, abs(away - radius)); }

void main() {
  vec2 grid = vUv * _Tiling * _CellNum;
  vec2 cell = mod(floor(grid), _CellNum);
  int index = clamp(int(cell.y * _CellNum + cell.x), 0, kMaxCells - 1);
  float age = mod(_TileArr[index], _BaseTile) / _BaseTile;

  vec2 center = 0.5 + (vec2(Hash(grid), Hash(grid + 71.0)) - 0.5) * 0.1;
  float away = distance(fract(grid), center);
  float radius = mix(0.1, 0.4, sqrt(age));
  float rings = Ring(away, radius) + 0.6 * Ring(away, radius * 0.5);
  outColor = vec4(vColor.rgb, vColor.a * min(rings, 1.0) * (1.0 - age * age) * _AlphaArr[index]);
}
