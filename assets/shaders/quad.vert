layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uHazeRamp;
uniform vec4 uColor;
uniform vec4 uTiling;

out vec2 vUv;
out vec4 vColor;

void main() {
  // A step toward the eye changes nothing on the picture, but lets a quad on the ground win against it.
  vec3 toEye = uEye - aPosition;
  gl_Position = uViewProjection * vec4(aPosition + toEye * 0.015, 1.0);
  vColor = aColor * uColor;
  vColor.a *= 1.0 - clamp(gl_Position.w * uHazeRamp.x + uHazeRamp.y, 0.0, 1.0);
#ifdef Textured
  vUv = aUv * uTiling.xy + uTiling.zw;
#else
  vUv = aUv;
#endif
}
