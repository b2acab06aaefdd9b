uniform vec4 uHazeColor;

#ifdef FinishDiamond
flat
#endif
in vec4 vColor;
out vec4 oColor;

#ifdef Textured
uniform sampler2D uTexture;
in vec2 vUv;
#endif

void main() {
#ifdef Textured
  vec4 texel = texture(uTexture, vUv);
#else
  vec4 texel = vec4(1.0);
#endif
#ifdef Translucent
  oColor = vColor * texel;
#else
  oColor = vec4(mix(vColor.rgb * texel.rgb, uHazeColor.rgb, clamp(vColor.a, 0.0, 1.0)), 1.0);
#endif
}
