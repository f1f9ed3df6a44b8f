#include "render/shaders.h"

namespace render::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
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

const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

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

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

}  // namespace render::shaders
