// Shafts of sunlight through the gaps of the scene.

@default _LightTex black
@fragment
@include lights

// Marches from each pixel towards the sun and gathers the open sky on the way.
@pass
@fragment
@include noise
@include screen_space
uniform float _StepTime;
uniform float _RandomNumber;

void main() {
  outColor = vec4(0.0, 0.0, 0.0, 1.0);
  vec4 sunClip = _CameraViewProjection * vec4(_SunDirection, 0.0);
  if (sunClip.w <= 0.0) return;
  vec2 sun = sunClip.xy / sunClip.w * 0.5 + 0.5;
  vec2 aspect = vec2(_TargetSize.x / _TargetSize.y, 1.0);

  int steps = int(clamp(_StepTime, 1.0, 256.0));
  float jitter = fract(Dither(gl_FragCoord.xy) + _RandomNumber);
  float light = 0.0;
  for (int i = 0; i < steps; ++i) {
    vec2 uv = mix(vUv, sun, (float(i) + jitter) / float(steps));
    if (SeesSky(uv)) light += smoothstep(-0.2, -0.02, -length((uv - sun) * aspect));
  }
  // Squared, so that a half-hidden sun gives clearly less than an open one.
  outColor.rgb = _SunColor * pow(light / float(steps), 2.0) * (0.3 + 8.0 * length((vUv - sun) * aspect));
}

// Four diagonal samples, `_BlurRange` texels out.
@pass
@fragment
uniform float _BlurRange;

void main() {
  vec2 reach = TexelSize(_MainTex) * (_BlurRange + 0.5);
  vec2 across = vec2(reach.x, -reach.y);
  outColor = 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                     texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}

@pass
@fragment
@include light_blend
uniform sampler2D _LightTex;
uniform float _Intensity;

void main() {
  outColor = WithLight(texture(_MainTex, vUv), 9.0 * _Intensity * texture(_LightTex, vUv).rgb);
}
