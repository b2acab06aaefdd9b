uniform sampler2D uTexture;
// How much of the ring is filled, in 0..1.
uniform float uFilled;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

// A tinted disc in a white track with a coloured edge. The colour runs around the track as it fills.
vec4 ArcRing() {
  vec2 offset = vUv * 2.0 - 1.0;
  float radius = length(offset);
  float blur = fwidth(radius);
  float turn = atan(-offset.x, -offset.y) / 6.2831853 + 0.5;
  float filled = clamp((uFilled - turn) * 200.0 + uFilled, 0.0, 1.0);
  vec3 track = mix(vec3(1.0), vColor.rgb, filled);

  vec4 color = vec4(vColor.rgb, 0.3 + 0.25 * uFilled);
  color = mix(color, vec4(track, 0.95), clamp((radius - 0.7) / blur + 0.5, 0.0, 1.0));
  color = mix(color, vec4(vColor.rgb * 0.85, 1.0), clamp((radius - 0.9) / blur + 0.5, 0.0, 1.0));
  return vec4(color.rgb, color.a * vColor.a * clamp((0.98 - radius) / blur + 0.5, 0.0, 1.0));
}

void main() {
#if defined(ShadingArcRing)
  oColor = ArcRing();
#elif defined(Textured)
  oColor = vColor * texture(uTexture, vUv);
#else
  oColor = vColor;
#endif
}
