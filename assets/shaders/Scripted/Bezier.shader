// A glowing line through the first _BezierCount points of _BezierPath, which are world units from
// the object's origin. The mesh only has to cover the line.
@queue transparent
@default _Color 0.3 0.8 1 1
@pass Flat
@blend add
@fragment
const int kMaxPoints = 64;
uniform vec4 _BezierPath[kMaxPoints];
uniform int _BezierCount;
uniform vec4 _Color;

float DistanceToSegment(vec2 point, vec2 from, vec2 to) {
  vec2 way = to - from;
  float along = clamp(dot(point - from, way) / max(dot(way, way), 1e-8), 0.0, 1.0);
  return distance(point, from + way * along);
}

void main() {
  vec2 point = vWorldPosition.xy - _ObjectToWorld[3].xy;
  float toLine = 1e3;
  float toSample = 1e3;
  for (int i = 0; i < min(_BezierCount, kMaxPoints); ++i) {
    toLine = min(toLine, DistanceToSegment(point, _BezierPath[max(i - 1, 0)].xy, _BezierPath[i].xy));
    toSample = min(toSample, distance(point, _BezierPath[i].xy));
  }
  vec3 glow = _Color.rgb * exp(-14.0 * toLine) + 1.0 - smoothstep(0.04, 0.06, toSample);
  outColor = vec4(glow, _Color.a);
}
