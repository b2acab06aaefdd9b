layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 ramp;
layout(location = 3) in vec4 color;

uniform mat4 toClipSpace;

out vec2 vUv;
flat out vec2 vRamp;
flat out vec4 vColor;

void main() {
  vUv = uv;
  vRamp = ramp;
  vColor = color;
  gl_Position = toClipSpace * vec4(position, 1.0);
}
