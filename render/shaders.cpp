/*
 * Holds the GLSL ES 3.00 sources for the lit meshes, the sky, the depth-only pass, the particles
 * and the UI, as vertex and fragment strings meant to be linked in pairs. Within a pair, values
 * pass through outputs and inputs of the same name and type, so both ends must change together.
 * Attribute locations are fixed in the text, and the vertex arrays feeding a shader have to use
 * the same numbers. The mesh shader compares its depth from the light with a shadow map, the kind
 * of depth image the depth-only pair produces. A #version line must come first in a source, so the
 * text starts right after the opening bracket.
 */
#include "render/shaders.h"

namespace render::shaders {

// A matrix attribute takes one location per column: aModel fills 2 to 5 and aNormalMatrix 6 to 8,
// which is why the instance colour sits at 9. The contact darkening measures height from world y =
// 0: a vertical side is dimmed to 0.65 there and not at all from 0.45 up, while faces pointing
// straight up are never dimmed. uShadowMatrix must map straight into the 0 to 1 range of the
// shadow map. Dividing by w per vertex interpolates correctly only while w is constant, as with an
// orthographic light. vNormal goes out unnormalised and the fragment shader normalises it.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aInstanceColor;
layout(location = 10) in vec4 aVertexColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uKey;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vNormal;
out vec4 vAmbient;
out vec3 vKey;
out vec3 vShadow;
out vec3 vWorld;
// What varies slowly over a shape is lit here, per vertex: the ambient light and the darkening
// of the feet of things toward the ground they stand on.
void main() {
  vec4 aColor = aInstanceColor * aVertexColor;
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
  vec3 normal = normalize(vNormal);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
  float side = 1.0 - clamp(normal.y, 0.0, 1.0);
  float contact = 1.0 - 0.35 * side * (1.0 - smoothstep(0.0, 0.45, world.y));
  vAmbient = vec4(aColor.rgb * ambient * contact, aColor.a);
  vKey = aColor.rgb * uKey * contact;
  vec4 shadow = uShadowMatrix * world;
  vShadow = shadow.xyz / shadow.w;
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Shadow removes only the key light, so ambient and rim remain in the dark. Points outside the
// shadow map count as lit, and the 0.003 taken off the depth keeps a surface from shadowing
// itself. uToLight is used as it comes and must have unit length. The rim is cubed to stay near
// the outline: a vertical side seen edge-on gets 0.35, one with a facing of 0.5 only about 0.044.
// Haze starts at distance 35, is 0.3 at 62.5 and stops at 0.6 from 90 on, so a far mesh never
// turns wholly into the horizon colour. sampler2DShadow has no default precision, hence its own
// precision line.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform vec3 uToLight;
uniform vec3 uCamera;
uniform vec3 uHorizon;
in vec3 vNormal;
in vec4 vAmbient;
in vec3 vKey;
in vec3 vShadow;
in vec3 vWorld;
out vec4 fragColor;
float Lit() {
  if (!uShadows) return 1.0;
  if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
  // One filtered tap (the four texels around it, compared and blended) softens the edge; each
  // further tap costs a software rasteriser about a sixth of its frame.
  return texture(uShadowMap, vec3(vShadow.xy, vShadow.z - 0.003));
}
void main() {
  vec3 normal = normalize(vNormal);
  vec3 toCamera = uCamera - vWorld;
  float distance = length(toCamera);
  float diffuse = max(dot(normal, uToLight), 0.0);
  // A light rim on the sides lifts each shape off the ground at phone size.
  float side = 1.0 - clamp(normal.y, 0.0, 1.0);
  float facing = 1.0 - max(dot(normal, toCamera) / distance, 0.0);
  float rim = facing * facing * facing * side * 0.35;
  vec3 colour = vAmbient.rgb + vKey * (diffuse * Lit()) + rim * vec3(1.0, 0.96, 0.88);
  float haze = smoothstep(35.0, 90.0, distance) * 0.6;
  fragColor = vec4(mix(colour, uHorizon, haze), vAmbient.a);
}
)";

// Draws one oversized triangle from gl_VertexID alone, so it needs three vertices and no
// attributes. Its long edge, from (3, -1) to (-1, 3), passes through (1, 1), so the whole screen
// is covered without a diagonal seam. The ray is the far point minus the near point under the same
// corner, which cancels the camera's position. It is left unnormalised so that it interpolates
// evenly across the screen. The depth comes out at exactly 1, the usual cleared value, so the
// depth test must accept equal values or no sky appears.
const char* const kSkyVertex = R"(#version 300 es
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 corner = kCorners[gl_VertexID];
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  // On the far plane, so it only fills what the scene left empty.
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The ray is normalised per pixel, which makes its y the sine of the angle above the horizon. Up
// to uFrom the colour is pure uHorizon, and from 0.45 (about 27 degrees) pure uZenith; with uFrom
// at 0 the even mix falls at 0.225. uFrom must stay below 0.45, since smoothstep is undefined when
// its edges meet or cross.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uFrom;
in vec3 vRay;
out vec4 fragColor;
void main() {
  float up = normalize(vRay).y;
  fragColor = vec4(mix(uHorizon, uZenith, smoothstep(uFrom, 0.45, up)), 1.0);
}
)";

// Position and model matrix keep the locations they have in kMeshVertex, so the same mesh arrays
// can feed both. The two matrices are multiplied together before the position, unlike in
// kMeshVertex, so rounding may differ and depths from the two shaders must not be relied on to
// match exactly.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: depth is written from gl_Position without any help here, and with no output
// declared the pass needs no colour attachment.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Moves each corner from the particle's centre along uRight and uUp, which should be the camera's
// unit axes in world space so the quad faces it. aCentreSize.w is the full width when corners run
// from -0.5 to 0.5, the range the fragment shader's fade is built for: with size 2, corner (0.5,
// 0.5) lands 1 right and 1 up.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vec3 world = aCentreSize.xyz + (aCorner.x * uRight + aCorner.y * uUp) * aCentreSize.w;
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Turns the quad into a soft disc: solid to 0.35 from the centre, half covered at 0.425 and gone
// at 0.5. Pixels beyond that, such as the corners at about 0.71, are discarded and touch neither
// colour nor depth. The colour is not multiplied by alpha, so blending has to use the source
// alpha.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.35, 0.5, length(vCorner));
  if (edge <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Positions share uScreen's units and start at the bottom left: on a 200 by 100 screen, (50, 75)
// becomes (-0.5, 0.5). aKind arrives as a float, and adding 0.5 before the cut rounds it to the
// nearest whole kind. Integers cannot be interpolated, so kind and shape are flat and taken from a
// single vertex; all corners of a quad should carry the same values. aUv means atlas coordinates
// for kind 0 but an offset from the shape's centre for the others, in the units of vShape's half
// sizes.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aKind;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vKind = int(aKind + 0.5);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are signed distances (negative inside), turned into coverage over one pixel for a
// smooth edge. Icons work in units of their half size, [-1, 1] across, with a dark outline.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in int vKind;
out vec4 fragColor;
const vec3 kOutline = vec3(0.04, 0.1, 0.16);
const vec3 kWhite = vec3(1.0);
float RoundBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Cover(float d, float px) { return clamp(0.5 - d / px, 0.0, 1.0); }
float Hexagon(vec2 p, float r) {
  const vec3 k = vec3(-0.866025404, 0.5, 0.577350269);
  p = abs(p);
  p -= 2.0 * min(dot(k.xy, p), 0.0) * k.xy;
  p -= vec2(clamp(p.x, -k.z * r, k.z * r), r);
  return length(p) * sign(p.y);
}
// Equilateral, pointing up, centred.
float Triangle(vec2 p, float r) {
  const float k = 1.732050808;
  p.x = abs(p.x) - r;
  p.y = p.y + r / k;
  if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
  p.x -= clamp(p.x, -2.0 * r, 0.0);
  return -length(p) * sign(p.y);
}
vec3 TopLit(vec3 base, vec2 u, float amount) { return mix(base, kWhite, amount * smoothstep(-0.7, 0.7, u.y)); }
float Coin(vec2 u, float px, vec3 base, out vec3 rgb) {
  vec3 rim = base * 0.8;
  rgb = mix(rim, TopLit(base, u, 0.5), Cover(length(u) - 0.64, px));
  rgb = mix(rgb, rim, Cover(RoundBox(u, vec2(0.12, 0.34), 0.1), px));
  rgb = mix(rgb, kWhite, 0.9 * Cover(length(u - vec2(-0.32, 0.34)) - 0.1, px));
  return length(u) - 0.84;
}
float Screw(vec2 u, float px, vec3 base, out vec3 rgb) {
  rgb = mix(base * 0.78, TopLit(base, u, 0.4), Cover(length(u) - 0.54, px));
  float slot = min(RoundBox(u, vec2(0.38, 0.08), 0.03), RoundBox(u, vec2(0.08, 0.38), 0.03));
  rgb = mix(rgb, base * 0.42, Cover(slot, px));
  return Hexagon(u, 0.76);
}
float Video(vec2 u, float px, vec3 base, out vec3 rgb) {
  rgb = mix(TopLit(base, u, 0.25), kWhite, Cover(Triangle(vec2(u.y, u.x - 0.06), 0.28), px));
  return RoundBox(u, vec2(0.84, 0.62), 0.24);
}
float Gear(vec2 u, vec3 base, out vec3 rgb) {
  const float sector = 6.2831853 / 8.0;
  float r = length(u);
  float a = mod(atan(u.y, u.x) + sector * 0.5, sector) - sector * 0.5;
  float tooth = RoundBox(r * vec2(cos(a), sin(a)) - vec2(0.66, 0.0), vec2(0.18, 0.14), 0.04);
  rgb = TopLit(base, u, 0.2);
  return max(min(r - 0.6, tooth), 0.24 - r);
}
float Lock(vec2 u, float px, vec3 base, out vec3 rgb) {
  float body = RoundBox(u - vec2(0.0, -0.3), vec2(0.64, 0.48), 0.14);
  float shackle = u.y > 0.18 ? abs(length(u - vec2(0.0, 0.18)) - 0.36) - 0.1
                             : max(abs(abs(u.x) - 0.36) - 0.1, -0.1 - u.y);
  rgb = mix(vec3(0.72, 0.76, 0.8), TopLit(base, u, 0.3), Cover(body, px));
  float keyhole = min(length(u - vec2(0.0, -0.22)) - 0.12, RoundBox(u - vec2(0.0, -0.42), vec2(0.05, 0.16), 0.02));
  rgb = mix(rgb, base * 0.35, Cover(keyhole, px));
  return min(body, shackle);
}
float Segment(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a;
  vec2 ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0)) - r;
}
float Play(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  return Triangle(vec2(u.y, u.x + 0.18), 0.6) - 0.08;
}
float Arrow(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  float head = min(Segment(u, vec2(0.5, 0.0), vec2(0.05, 0.45), 0.15), Segment(u, vec2(0.5, 0.0), vec2(0.05, -0.45), 0.15));
  return min(head, Segment(u, vec2(-0.6, 0.0), vec2(0.45, 0.0), 0.15));
}
float Check(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  return min(Segment(u, vec2(-0.55, 0.02), vec2(-0.18, -0.38), 0.15), Segment(u, vec2(-0.18, -0.38), vec2(0.6, 0.45), 0.15));
}
float Cross(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  return min(Segment(u, vec2(-0.45, -0.45), vec2(0.45, 0.45), 0.15), Segment(u, vec2(-0.45, 0.45), vec2(0.45, -0.45), 0.15));
}
// The cleaner's face: a round face under the blue cap, its brim to the side, on an orange badge.
float Cleaner(vec2 u, float px, out vec3 rgb) {
  const vec3 kOrange = vec3(1.0, 0.54, 0.24);
  const vec3 kSkin = vec3(0.98, 0.82, 0.66);
  const vec3 kCap = vec3(0.18, 0.44, 0.89);
  const vec3 kDark = vec3(0.1, 0.12, 0.16);
  rgb = TopLit(kOrange, u, 0.3);
  vec2 face = u - vec2(0.0, -0.06);
  rgb = mix(rgb, kOutline, Cover(length(face) - 0.62, px));
  rgb = mix(rgb, TopLit(kSkin, u, 0.25), Cover(length(face) - 0.54, px));
  float crown = max(length(face - vec2(0.0, 0.02)) - 0.58, 0.12 - face.y);
  float brim = RoundBox(face - vec2(0.36, 0.12), vec2(0.36, 0.07), 0.06);
  float cap = min(crown, brim);
  rgb = mix(rgb, kOutline, Cover(cap - 0.06, px));
  rgb = mix(rgb, TopLit(kCap, u, 0.35), Cover(cap, px));
  rgb = mix(rgb, vec3(1.0), 0.8 * Cover(RoundBox(face - vec2(-0.1, 0.38), vec2(0.14, 0.05), 0.04), px));
  for (float side = -1.0; side <= 1.0; side += 2.0)
    rgb = mix(rgb, kDark, Cover(length(face - vec2(0.2 * side, -0.1)) - 0.07, px));
  float smile = max(abs(length(face - vec2(0.0, -0.12)) - 0.24) - 0.04, face.y + 0.24);
  rgb = mix(rgb, kDark, Cover(smile, px));
  return length(u) - 0.86;
}
float Bolt(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  float upper = Segment(u, vec2(0.3, 0.72), vec2(-0.22, 0.02), 0.13);
  float middle = Segment(u, vec2(-0.22, 0.02), vec2(0.22, 0.02), 0.13);
  return min(min(upper, middle), Segment(u, vec2(0.22, 0.02), vec2(-0.3, -0.72), 0.13));
}
float Target(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.2);
  return min(abs(length(u) - 0.58) - 0.11, length(u) - 0.2);
}
float Bag(vec2 u, vec3 base, out vec3 rgb) {
  rgb = TopLit(base, u, 0.3);
  float body = length((u - vec2(0.0, -0.18)) * vec2(1.0, 1.1)) - 0.56;
  float knot = RoundBox(u - vec2(0.0, 0.46), vec2(0.14, 0.12), 0.05);
  float ears = min(Segment(u, vec2(0.0, 0.5), vec2(-0.28, 0.72), 0.08), Segment(u, vec2(0.0, 0.5), vec2(0.28, 0.72), 0.08));
  return min(body, min(knot, ears));
}
// Soft rays turning out from the centre to the edges of their box, fading; no outline.
vec4 Rays(vec2 u, vec3 base) {
  float r = length(u);
  float a = atan(u.y, u.x) * 6.0;
  float ray = smoothstep(0.2, 0.6, 0.5 + 0.5 * cos(a));
  float fade = (1.0 - smoothstep(0.6, 1.0, r)) * (0.4 + 0.6 * ray);
  return vec4(mix(base, kWhite, 0.4 * (1.0 - smoothstep(0.0, 0.4, r))), fade);
}
vec4 Icon(int kind) {
  float halfSide = min(vShape.x, vShape.y);
  if (kind == 13) return Rays(vUv / vShape.xy, vColor.rgb);
  vec2 u = vUv / halfSide;
  float px = 1.0 / halfSide;
  vec3 rgb;
  float d;
  if (kind == 4) d = Coin(u, px, vColor.rgb, rgb);
  else if (kind == 5) d = Screw(u, px, vColor.rgb, rgb);
  else if (kind == 6) d = Video(u, px, vColor.rgb, rgb);
  else if (kind == 7) d = Gear(u, vColor.rgb, rgb);
  else if (kind == 8) d = Lock(u, px, vColor.rgb, rgb);
  else if (kind == 9) d = Play(u, vColor.rgb, rgb);
  else if (kind == 10) d = Arrow(u, vColor.rgb, rgb);
  else if (kind == 11) d = Check(u, vColor.rgb, rgb);
  else if (kind == 12) d = Cross(u, vColor.rgb, rgb);
  else if (kind == 15) d = Bolt(u, vColor.rgb, rgb);
  else if (kind == 16) d = Target(u, vColor.rgb, rgb);
  else if (kind == 17) d = Bag(u, vColor.rgb, rgb);
  else d = Cleaner(u, px, rgb);
  return vec4(mix(kOutline, rgb, Cover(d, px)), Cover(d - 0.1, px));
}
// Lit from the top, with a darker lip along the bottom.
vec3 Button(vec2 p, vec2 halfSize) {
  float lip = smoothstep(-0.5, 0.5, p.y + halfSize.y - max(3.0, halfSize.y * 0.16));
  vec3 rgb = vColor.rgb * mix(0.72, 1.0, lip);
  return mix(rgb, kWhite, 0.14 * smoothstep(0.0, halfSize.y, p.y) * lip);
}
void main() {
  float atlas = texture(uAtlas, vUv).r;
  if (vKind == 0) {
    fragColor = vec4(vColor.rgb, vColor.a * atlas);
  } else if (vKind == 2) {
    float d = RoundBox(vUv, vShape.xy, vShape.z);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-vShape.w, vShape.w, d)));
  } else if (vKind == 1 || vKind == 3) {
    float cover = Cover(RoundBox(vUv, vShape.xy, vShape.z), 1.0);
    fragColor = vec4(vKind == 3 ? Button(vUv, vShape.xy) : vColor.rgb, vColor.a * cover);
  } else {
    vec4 icon = Icon(vKind);
    fragColor = vec4(icon.rgb, vColor.a * icon.a);
  }
}
)";

}  // namespace render::shaders
