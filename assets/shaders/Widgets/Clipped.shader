// For particles, skeletons and meshes below a WexaClip, which sets the clip values.
@queue transparent
@blend alpha

// The centre and the size of the region that shows, in the world. Without a size nothing is cut.
uniform vec4 _ClipRange;
// Two regions with soft edges. A range moves (xy) and scales (zw) its region onto -1..1; the
// arguments are the sharpness (xy) and the sine and cosine of its turn.
uniform vec4 _ClipRange0, _ClipArgs0, _ClipRange1, _ClipArgs1;

@fragment
float Inside(vec2 point, vec4 range, vec4 args) {
  if (range.zw == vec2(0.0)) return 1.0;
  vec2 turned = mat2(args.w, args.z, -args.z, args.w) * point;
  vec2 depth = (1.0 - abs(turned * range.zw + range.xy)) * args.xy;
  return clamp(min(depth.x, depth.y), 0.0, 1.0);
}

void main() {
  vec2 point = vWorldPosition.xy;
  if (_ClipRange.z > 0.0 && any(greaterThan(abs(point - _ClipRange.xy), _ClipRange.zw / 2.0))) discard;
  outColor = texture(_MainTex, vUv) * vColor;
  outColor.a *= Inside(point, _ClipRange0, _ClipArgs0) * Inside(point, _ClipRange1, _ClipArgs1);
}
