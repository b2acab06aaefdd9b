flat in vec4 vColor;
out vec4 fragment;

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 vUv;
flat in vec2 vRamp;

void main() {
  fragment = vColor * clamp(texture(picture, vUv) * vRamp.x + vRamp.y, 0.0, 1.0);
}
#else
void main() {
  fragment = vColor;
}
#endif
