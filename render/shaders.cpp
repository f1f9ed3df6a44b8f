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
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  vec4 shadow = uShadowMatrix * world;
  vShadow = shadow.xyz / shadow.w;
  gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform vec3 uToLight;
uniform float uAmbient;
uniform float uTexel;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
out vec4 fragColor;
float Lit() {
  if (!uShadows) return 1.0;
  if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
  // Four taps soften the map's stair steps.
  float depth = vShadow.z - 0.002;
  float sum = texture(uShadowMap, vec3(vShadow.xy + vec2(-0.5, -0.5) * uTexel, depth));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(0.5, -0.5) * uTexel, depth));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(-0.5, 0.5) * uTexel, depth));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(0.5, 0.5) * uTexel, depth));
  return sum * 0.25;
}
void main() {
  vec3 normal = normalize(vNormal);
  float diffuse = max(dot(normal, uToLight), 0.0);
  float light = uAmbient + (1.0 - uAmbient) * diffuse * Lit();
  fragColor = vec4(vColor.rgb * light, vColor.a);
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
