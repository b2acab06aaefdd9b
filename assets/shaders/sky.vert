layout(location = 0) in vec3 aPosition;
// Red is the way from horizon to zenith, green how white a cloud makes it.
layout(location = 2) in vec4 aBlend;

uniform mat4 uToClip;
uniform vec4 uHorizon;
uniform vec4 uZenith;

out vec3 vColor;

void main() {
  vec4 clip = uToClip * vec4(aPosition, 1.0);
  // Just short of the far plane, where rounding cannot clip it away.
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  vColor = mix(mix(uHorizon.rgb, uZenith.rgb, aBlend.r), vec3(1.0), aBlend.g);
}
