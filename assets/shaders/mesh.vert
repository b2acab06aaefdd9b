// All lighting happens here, for each vertex: a software rasteriser cannot afford it for each pixel.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndFlags;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uTowardSun;
uniform vec4 uSunLight;
uniform vec4 uSkyLight;
uniform vec4 uGroundLight;
uniform vec4 uHazeColor;
uniform vec2 uHazeRamp;

uniform vec4 uColor;
uniform mat4 uModel;
// One over the squared scale, which keeps normals upright under an uneven one.
uniform vec3 uNormalScale;
uniform float uBaseHeight;

// Alpha is the opacity of a translucent surface, and the haze in front of an opaque one.
#ifdef FinishDiamond
// One colour to a triangle cuts any shape into facets.
flat
#endif
out vec4 vColor;

#ifdef Textured
layout(location = 3) in vec2 aUv;
uniform vec4 uTiling;
out vec2 vUv;
#endif

const float kTau = 6.2831853;

vec3 Light(vec3 normal, float height) {
  vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
  // The sun wraps a little around, so that the sides of a box in its own shade still differ.
  float sun = max(dot(normal, uTowardSun) * 0.75 + 0.3, 0.0);
  float nearGround = (1.0 - clamp(height / 1.4, 0.0, 1.0)) * (1.0 - max(normal.y, 0.0));
  // The lit town throws some light back at what faces away from the sun.
  float bounce = max(-dot(normal.xz, uTowardSun.xz), 0.0) * 0.6;
  return (ambient + uSunLight.rgb * (sun + bounce)) * (1.0 - 0.11 * nearGround);
}

// Shade takes most from a colour's weak channels, so that it deepens instead of turning grey.
vec3 Shade(vec3 color, vec3 light) {
  vec3 weakness = 1.0 - color / max(max(color.r, color.g), max(color.b, 0.01));
  return color * (light - max(1.0 - light, 0.0) * weakness);
}

// A narrow band of light that climbs the model every few seconds.
float Sweep(vec3 local, float perSecond) {
  return smoothstep(0.75, 1.0, sin((local.y + local.x * 0.6) * 1.5 - uTime * kTau * perSecond));
}

// A finish keeps only how light a colour was, so that markings stay readable.
vec3 Golden(float shade, vec3 normal, vec3 toEye, vec3 local) {
  vec3 mirrored = reflect(-toEye, normal);
  float sheen = 0.5 + 0.3 * mirrored.y + 0.16 * sin(mirrored.y * 5.0 + mirrored.x * 3.0 + 2.0);
  float tone = sheen * 0.75 + (shade - 0.5) * 0.55 + 0.2 * dot(normal, uTowardSun) + 0.08;
  vec3 metal = mix(vec3(0.55, 0.27, 0.02), vec3(1.0, 0.76, 0.1), clamp(tone * 1.7, 0.0, 1.0));
  metal = mix(metal, vec3(1.0, 0.96, 0.62), clamp(tone * 2.2 - 1.35, 0.0, 1.0));
  float glint = pow(max(dot(mirrored, uTowardSun), 0.0), 10.0);
  return metal + vec3(0.5, 0.45, 0.4) * (glint + 0.45 * Sweep(local, 0.35));
}

vec3 Diamond(float shade, vec3 normal, vec3 toEye, vec3 local) {
  float facet = fract(dot(aNormalAndFlags.xyz, vec3(3.17, 5.71, 7.39)));
  float tone = shade * 0.42 + 0.22 * dot(normal, uTowardSun) + 0.42 * facet - 0.06;
  vec3 ice = mix(vec3(0.13, 0.42, 0.9), vec3(0.42, 0.84, 1.0), clamp(tone * 1.9, 0.0, 1.0));
  ice = mix(ice, vec3(0.9, 1.0, 1.0), clamp(tone * 2.0 - 1.05, 0.0, 1.0));
  float rim = 1.0 - abs(dot(normal, toEye));
  float twinkle = smoothstep(0.93, 1.0, sin((facet * 3.0 + uTime * 0.4) * kTau));
  return ice + 0.12 * rim * rim * rim + 0.35 * twinkle + 0.1 * Sweep(local, 0.25);
}

vec3 Rainbow(float shade, vec3 normal, vec3 local) {
  float hue = local.y * 0.36 + local.x * 0.12 - uTime * 0.3;
  vec3 pure = clamp(0.6 + 0.62 * cos(kTau * (hue + vec3(0.0, 0.667, 0.333))), 0.12, 1.0);
  vec3 tinted = mix(pure * min(0.45 + shade * 1.3, 1.0), vec3(1.0), max(shade - 0.65, 0.0));
  return tinted * (Light(normal, 2.0) + 0.1);
}

void main() {
  vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(world, 1.0);
  vec4 color = aColor * uColor;
  vec3 normal = normalize(mat3(uModel) * (aNormalAndFlags.xyz * uNormalScale));
  vec3 toEye = normalize(uEye - world);

#if defined(ShadingLit)
  int flags = int(aNormalAndFlags.w * 127.0 + 0.5);
  vec3 local = vec3(world.x - uModel[3].x, world.y - uBaseHeight, 0.0);
  vec3 plain = (flags & 1) != 0 ? color.rgb : Shade(color.rgb, Light(normal, local.y));
  float shade = dot(color.rgb, vec3(0.3, 0.55, 0.15));
#if defined(FinishGolden)
  vec3 finished = Golden(shade, normal, toEye, local);
#elif defined(FinishDiamond)
  vec3 finished = Diamond(shade, normal, toEye, local);
#elif defined(FinishRainbow)
  vec3 finished = Rainbow(shade, normal, local);
#else
  vec3 finished = plain;
#endif
  color.rgb = (flags & 2) != 0 ? plain : finished;
#elif defined(ShadingBubble)
  float rim = 1.0 - abs(dot(normal, toEye));
  float glint = pow(max(dot(reflect(-toEye, normal), uTowardSun), 0.0), 14.0);
  float edge = rim * rim * 1.3 + glint * 0.6;
  color = vec4(mix(color.rgb, vec3(1.0), edge * 0.5), min(color.a * (0.3 + edge * 1.5), 0.9));
#endif

  // Left unclamped it is linear in depth, and so stays right across a triangle of any size.
  float haze = gl_Position.w * uHazeRamp.x + uHazeRamp.y;
#ifdef Translucent
  vColor = vec4(mix(color.rgb, uHazeColor.rgb, clamp(haze, 0.0, 1.0)), color.a);
#else
  vColor = vec4(color.rgb, haze);
#endif
#ifdef Textured
  vUv = aUv * uTiling.xy + uTiling.zw;
#endif
}
