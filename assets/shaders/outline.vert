// Draws a swollen copy of the mesh, pushed back along the line of sight, so that only its rim shows.

layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aSwell;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform mat4 uModel;
uniform vec3 uNormalScale;
uniform float uBaseHeight;
uniform float uWidthPerDepth;

void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  vec3 swell = mat3(uModel) * (aSwell * uNormalScale);
  float width = uWidthPerDepth * distance(world, uEye);
  vec3 swollen = world + swell / max(length(swell), 1e-6) * width;
  vec3 away = normalize(swollen - uEye);
  // Near the feet it goes back less far, or the ground would hide it.
  float room = max(swollen.y - uBaseHeight, 0.0) / max(-away.y, 0.01);
  gl_Position = uViewProjection * vec4(swollen + away * clamp(room, width * 2.5, width * 2.5 + 0.7), 1.0);
}
