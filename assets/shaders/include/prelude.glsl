// What every shader starts with; docs/drawing.md explains the names.

precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler3D;
precision highp samplerCube;

uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform mat4 _ObjectToWorld;
uniform mat4 _ObjectToClip;

uniform mat4 _ViewMatrix;
uniform mat4 _ProjectionMatrix;
uniform mat4 _CameraViewProjection;
uniform mat4 _CameraInverseViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _CameraPlanes;
uniform vec4 _TargetSize;
uniform float _Seconds;
uniform sampler2D _SceneDepth;

vec2 TexelSize(sampler2D picture) { return 1.0 / vec2(textureSize(picture, 0)); }

// The world point that the camera sees at a place on the screen.
vec3 ScenePosition(vec2 uv) {
  vec4 clip = vec4(vec3(uv, textureLod(_SceneDepth, uv, 0.0).r) * 2.0 - 1.0, 1.0);
  vec4 world = _CameraInverseViewProjection * clip;
  return world.xyz / world.w;
}

@vertex
#define varying out
@fragment
#define varying in
@shared
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vWorldPosition;
varying vec3 vWorldNormal;

@vertex
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;

void StandardVertex() {
  gl_Position = _ObjectToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor * _Tint;
  vWorldPosition = (_ObjectToWorld * vec4(aPosition, 1.0)).xyz;
  // The cofactor matrix keeps normals upright under uneven scale, and exists for a flat one too.
  mat3 m = mat3(_ObjectToWorld);
  vWorldNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
  if (determinant(m) < 0.0) vWorldNormal = -vWorldNormal;
}

@fragment
out vec4 outColor;

// Holds while drawing into a target of the camera's size.
vec2 ScreenUv() { return gl_FragCoord.xy / _TargetSize.xy; }
