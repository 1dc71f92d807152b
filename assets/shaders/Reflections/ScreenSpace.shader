// Screen-space reflection. Black stands for a ray that met nothing.

@default _CustomCameraNormalsTexture black
@default _SSRPreTexture black

// Marches the mirrored view ray through the depth buffer.
@pass
@fragment
uniform sampler2D _CustomCameraNormalsTexture;
uniform mat4 _InverseView;
uniform mat4 _ViewProjectionMatrix;
uniform int _maxStepCount;
uniform int _Iterations;    // halvings of the step that crossed a surface
uniform float _StepLen;     // world units
uniform float _pixelWidth;  // how thick the surfaces are taken to be, in world units

vec2 UvOf(vec3 point) {
  vec4 clip = _ViewProjectionMatrix * vec4(point, 1.0);
  return clip.w > 0.0 ? clip.xy / clip.w * 0.5 + 0.5 : vec2(-1.0);
}

// How far a point lies behind the surface that the camera sees in its direction.
float Behind(vec3 point) {
  vec3 eye = _InverseView[3].xyz;
  return distance(point, eye) - distance(ScenePosition(UvOf(point)), eye);
}

vec3 Refined(vec3 before, vec3 after) {
  for (int i = 0; i < _Iterations; ++i) {
    vec3 middle = 0.5 * (before + after);
    if (Behind(middle) > 0.0) after = middle; else before = middle;
  }
  return after;
}

void main() {
  outColor = vec4(0.0, 0.0, 0.0, 1.0);
  // The middle of a half-size pixel is a corner of four depth texels, where rounding would choose.
  vec2 texel = TexelSize(_SceneDepth);
  vec2 start = (floor(vUv / texel + 0.25) + 0.5) * texel;
  vec3 encoded = texture(_CustomCameraNormalsTexture, start).rgb;
  if (encoded == vec3(0.0)) return;
  vec3 normal = normalize(encoded * 2.0 - 1.0);
  vec3 point = ScenePosition(start) + 0.03 * normal;
  // Far away a pixel covers more ground than a step, and a surface would meet itself.
  if (distance(point, _InverseView[3].xyz) > 120.0 * _StepLen) return;
  vec3 stride = reflect(normalize(point - _InverseView[3].xyz), normal) * _StepLen;

  for (int i = 0; i < _maxStepCount; ++i) {
    point += stride;
    vec2 uv = UvOf(point);
    if (uv != clamp(uv, 0.0, 1.0)) return;
    float behind = Behind(point);
    if (behind <= 0.0 || behind > _StepLen + _pixelWidth) continue;
    float fade = 1.0 - smoothstep(0.5, 1.0, float(i) / float(_maxStepCount));
    outColor.rgb = textureLod(_MainTex, UvOf(Refined(point - stride, point)), 0.0).rgb * fade;
    return;
  }
}

// Resolves the half-size result to full size, softened by `_BlurRange` texels.
@pass
@fragment
uniform sampler2D _SSRPreTexture;
uniform float _BlurRange;

void main() {
  vec2 reach = TexelSize(_SSRPreTexture) * _BlurRange;
  vec3 sum = vec3(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) sum += texture(_SSRPreTexture, vUv + reach * vec2(x, y)).rgb;
  }
  outColor = vec4(sum / 9.0, 1.0);
}
