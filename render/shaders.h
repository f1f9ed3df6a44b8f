// The renderer's GLSL ES 3.00 sources: lit instanced meshes with a shadow map, the sky's gradient, the depth-only
// pass that fills the map, camera-facing particles and the UI (text from the atlas, shapes drawn in code).
#pragma once

namespace render::shaders {

// Vertex inputs shared by the mesh passes: per vertex, then per instance.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kModel = 2;         // four columns: 2 to 5
inline constexpr unsigned kNormalMatrix = 6;  // three columns: 6 to 8
inline constexpr unsigned kColor = 9;
// Per vertex again, for merged meshes; the shapes read it as white.
inline constexpr unsigned kVertexColor = 10;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
