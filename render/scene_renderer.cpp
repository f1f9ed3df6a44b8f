#include "render/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/log.h"
#include "render/camera_math.h"
#include "render/gl_blend.h"
#include "render/shaders.h"

namespace render {
namespace {

using platform::Mat4;
using platform::Vec3;

// The map covers only what the camera sees, so a small one keeps the shadows' edges fine.
constexpr int kShadowMapSize = 1024;
// The way the sunlight travels: down, and away from the default camera toward its right.
const Vec3 kLightDirection = glm::normalize(Vec3(0.35f, -1.0f, 0.45f));
// A warm sun, a cool sky light from above and a warmer bounce from below, the same on every map.
const Vec3 kKeyLight = Vec3(1.0f, 0.945f, 0.84f) * 0.62f;
const Vec3 kSkyAmbient = Vec3(0.725f, 0.83f, 0.94f) * 0.5f;
const Vec3 kGroundAmbient = Vec3(0.62f, 0.56f, 0.5f) * 0.45f;
const Vec3 kHorizon(0.91f, 0.965f, 1.0f);
const Vec3 kZenith(0.56f, 0.83f, 1.0f);
// The sky's gradient starts a little below the horizon (the sine of its angle); lower down it
// is the horizon's colour, which the frame is cleared to.
constexpr float kSkyGradientFrom = -0.05f;
// How far the shadows reach from the camera, and how tall a caster may be.
constexpr float kShadowDistance = 70;
constexpr float kCasterHeight = 6;
// Maps clip space [-1, 1] onto the shadow map's [0, 1].
const Mat4 kClipToTexture = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));

// True when GL raised no error since the last call; clears the errors it read.
bool NoGlErrors() {
  bool none = true;
  while (glGetError() != GL_NO_ERROR) none = false;
  return none;
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
  std::unique_ptr<SceneRenderer> r(new SceneRenderer());
  r->lit_ = GlProgram::Start("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
  r->depth_ = GlProgram::Start("shadow", shaders::kDepthVertex, shaders::kDepthFragment);
  r->particle_ = GlProgram::Start("particle", shaders::kParticleVertex, shaders::kParticleFragment);
  r->sky_ = GlProgram::Start("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  if (!FinishAll({r->lit_.get(), r->depth_.get(), r->particle_.get(), r->sky_.get()}, error)) return nullptr;
  r->SetFixedUniforms();
  glGenVertexArrays(1, &r->skyArray_);
  r->meshes_ = std::make_unique<GlMeshSet>();

  NoGlErrors();  // what came before is not the shadow map's
  glGenTextures(1, &r->shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, r->shadowTexture_);
  // Sixteen bits hold the sun box's depth finely enough for its bias, in half the memory.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &r->shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, r->shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, r->shadowTexture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A GPU that cannot store or draw into the depth map (or lacks the memory) still plays the
  // game, lit but without shadows.
  r->shadows_ = NoGlErrors() && complete;
  if (!r->shadows_) platform::Log::Write("Shadows are off: this GPU cannot draw the shadow map");
  glUseProgram(r->lit_->id());
  glUniform1i(r->lit_->Uniform("uShadows"), r->shadows_ ? 1 : 0);
  glUseProgram(0);

  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &r->particleArray_);
  glBindVertexArray(r->particleArray_);
  glGenBuffers(1, &r->particleCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, r->particleCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  r->particleInstances_ = std::make_unique<GlStreamBuffer>(GL_ARRAY_BUFFER);
  r->particleInstances_->Bind();
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
  return r;
}

void SceneRenderer::SetFixedUniforms() {
  // The light and the sky are the same every frame: set once, they cost a frame no calls.
  glUseProgram(lit_->id());
  glUniform3fv(lit_->Uniform("uToLight"), 1, glm::value_ptr(-kLightDirection));
  glUniform3fv(lit_->Uniform("uKey"), 1, glm::value_ptr(kKeyLight));
  glUniform3fv(lit_->Uniform("uSkyAmbient"), 1, glm::value_ptr(kSkyAmbient));
  glUniform3fv(lit_->Uniform("uGroundAmbient"), 1, glm::value_ptr(kGroundAmbient));
  glUniform3fv(lit_->Uniform("uHorizon"), 1, glm::value_ptr(kHorizon));
  glUniform1i(lit_->Uniform("uShadowMap"), 0);
  glUseProgram(sky_->id());
  glUniform3fv(sky_->Uniform("uHorizon"), 1, glm::value_ptr(kHorizon));
  glUniform3fv(sky_->Uniform("uZenith"), 1, glm::value_ptr(kZenith));
  glUniform1f(sky_->Uniform("uFrom"), kSkyGradientFrom);
  glUseProgram(0);
}

SceneRenderer::~SceneRenderer() {
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteBuffers(1, &particleCorners_);
  glDeleteVertexArrays(1, &particleArray_);
  glDeleteVertexArrays(1, &skyArray_);
}

int SceneRenderer::DrawShadowMap(const SceneDrawList& scene, const Frustum& sun, const Vec3& eye) {
  int calls = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces go into the map, pushed back a little so lit faces do not shadow themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  for (int s = 0; s < kMeshShapeCount; ++s)
    calls += meshes_->Draw(static_cast<platform::MeshShape>(s), MeshPass::Shadow,
                           scene.casters[static_cast<std::size_t>(s)], sun, eye);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return calls;
}

int SceneRenderer::DrawSeeThrough(const SceneDrawList& scene, const Frustum& view, const Vec3& eye) {
  int calls = 0;
  // Runs of the same shape in drawing order still go in one draw each.
  for (std::size_t i = 0; i < scene.seeThrough.size();) {
    const platform::MeshShape shape = scene.seeThrough[i].shape;
    runStaging_.clear();
    for (; i < scene.seeThrough.size() && scene.seeThrough[i].shape == shape; ++i)
      runStaging_.push_back(scene.seeThrough[i].instance);
    calls += meshes_->Draw(shape, MeshPass::SeeThrough, runStaging_, view, eye);
  }
  return calls;
}

int SceneRenderer::DrawParticles(const SceneDrawList& scene, const platform::Camera& camera) {
  if (scene.particles.empty()) return 0;
  particleStaging_.clear();
  for (const platform::Particle& p : scene.particles) {
    // They fade out over their life.
    particleStaging_.insert(particleStaging_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.x,
                                                     p.color.y, p.color.z, p.color.w * (1.0f - p.age)});
  }
  glUniform3fv(particle_->Uniform("uRight"), 1, glm::value_ptr(camera.rotation * Vec3(1, 0, 0)));
  glUniform3fv(particle_->Uniform("uUp"), 1, glm::value_ptr(camera.rotation * Vec3(0, 1, 0)));
  glBindVertexArray(particleArray_);
  particleInstances_->Fill(particleStaging_.data(), particleStaging_.size() * sizeof(float));
  glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(scene.particles.size()));
  return 1;
}

int SceneRenderer::DrawSky(const Mat4& viewProjection) {
  glUseProgram(sky_->id());
  glUniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(glm::inverse(viewProjection)));
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  return 1;
}

SceneRenderer::Matrices SceneRenderer::MatricesOf(const platform::Camera& camera, int width, int height) {
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  return {CameraMatrices(camera, aspect).matrix(),
          ShadowMatrices(camera, aspect, kLightDirection, kShadowDistance, kCasterHeight, kShadowMapSize).matrix()};
}

std::vector<Frustum> SceneRenderer::Views(const platform::Camera& camera, int width, int height) {
  const Matrices matrices = MatricesOf(camera, width, height);
  return {Frustum(matrices.view), Frustum(matrices.sun)};
}

int SceneRenderer::Draw(const SceneDrawList& scene, const platform::Camera& camera, int width, int height) {
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const Matrices matrices = MatricesOf(camera, width, height);
  const Mat4& viewProjection = matrices.view;
  const Mat4& sunMatrix = matrices.sun;
  const Frustum visible(viewProjection);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  int calls = 0;
  if (shadows_) {
    glUseProgram(depth_->id());
    glUniformMatrix4fv(depth_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(sunMatrix));
    calls += DrawShadowMap(scene, Frustum(sunMatrix), camera.position);
  }

  glViewport(0, 0, width, height);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the camera's view is mirrored (see camera_math.h)
  glUseProgram(lit_->id());
  glUniformMatrix4fv(lit_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const Mat4 shadowMatrix = kClipToTexture * sunMatrix;
  glUniformMatrix4fv(lit_->Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  glUniform3fv(lit_->Uniform("uCamera"), 1, glm::value_ptr(camera.position));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  for (int s = 0; s < kMeshShapeCount; ++s)
    calls += meshes_->Draw(static_cast<platform::MeshShape>(s), MeshPass::Opaque,
                           scene.opaque[static_cast<std::size_t>(s)], visible, camera.position);
  calls += meshes_->DrawMerged(scene.merged, visible);

  // After the opaque meshes, so only the pixels they left empty pay for the sky, and only when
  // the view reaches its gradient.
  if (ViewRisesAbove(camera, aspect, kSkyGradientFrom)) {
    glDisable(GL_CULL_FACE);
    calls += DrawSky(viewProjection);
    glEnable(GL_CULL_FACE);
    glUseProgram(lit_->id());
  }

  glEnable(GL_BLEND);
  BlendOverOpaque();
  glDepthMask(GL_FALSE);
  calls += DrawSeeThrough(scene, visible, camera.position);

  glDisable(GL_CULL_FACE);
  glUseProgram(particle_->id());
  glUniformMatrix4fv(particle_->Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  calls += DrawParticles(scene, camera);

  // Each pass left its last vertex array bound; what comes next binds its own.
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  return calls;
}

}  // namespace render
