/*
 * Batches a frame's quads and triangles into GL draw calls. beginFrame resets the stacks; append
 * moves vertices into world space and collects them, and flush uploads and draws the batch with
 * the pending texture, program state and blend. A GL state change must follow a flush, since the
 * batch is drawn under whatever state is set at that moment. Clips run as beginStencilMask, mask
 * shapes, beginStencilContent, content, endStencil. The pending texture and program state are
 * plain pointers without a retain, so they must stay alive until the flush.
 */
#include "platform/stage/gl/GLRenderer.h"

#include <GLES2/gl2.h>

#include "platform/stage/Director.h"
#include "platform/stage/View.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/GLSurface.h"
#include "platform/stage/gl/Texture2D.h"

namespace stage {
namespace {

GLRenderer* latest = nullptr;
// Indices are 16 bits wide, so one draw can address vertices 0 to 65535.
constexpr std::size_t MostVerticesPerDraw = 65536;
// The two triangles share the edge 1-2, so a quad's corners must come in strip order, not around
// its outline.
constexpr std::uint16_t QuadIndices[6] = {0, 1, 2, 2, 1, 3};

// Levels count from 1: level 1 owns bit 1, level 3 bit 4, level 8 bit 128.
GLuint stencilBit(std::size_t level) { return 1u << (level - 1); }
// The bits of this level and those outside it: level 3 gives 8 - 1 = 7, that is bits 1, 2 and 4.
GLuint stencilBitsUpTo(std::size_t level) { return (1u << level) - 1; }

}  // namespace

GLRenderer::GLRenderer() { latest = this; }

GLRenderer::~GLRenderer() {
  // A replacement may be constructed before this one is destroyed; latest then points to the newer
  // renderer and must stay.
  if (latest == this) latest = nullptr;
  // Buffer names mean something only in the context that made them. In a later context the same
  // numbers could belong to other buffers, so they are deleted only while their own context is
  // current.
  if (buffersContext_ != 0 && buffersContext_ == GLSurface::currentGeneration()) {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
  }
  if (white_ != nullptr) white_->release();
  if (alphaTest_ != nullptr) alphaTest_->release();
}

GLRenderer* GLRenderer::current() { return latest; }

void GLRenderer::setUpBuffers() {
  unsigned context = GLSurface::currentGeneration();
  // After a context change the old names died with their context, so new ones are generated
  // without deleting the old.
  if (buffersContext_ == context) return;
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  buffersContext_ = context;
}

void GLRenderer::bindTarget(const Target& target) const {
  glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
  glViewport(GLint(target.viewport.origin.x), GLint(target.viewport.origin.y), GLsizei(target.viewport.size.width),
             GLsizei(target.viewport.size.height));
}

// The frame covers the view's frame buffer; the design area is its viewport.
void GLRenderer::beginFrame(const Size& windowSize, const Mat4& projection) {
  drawCalls_ = 0;
  // Without a context no GL call may be made; the stacks keep their earlier contents.
  if (GLSurface::currentGeneration() == 0) return;
  const View* view = Director::getInstance()->getView();
  const Size frame = view != nullptr ? view->getFrameSize() : windowSize;
  const Rect viewport = view != nullptr ? view->getViewport() : Rect(Vec2::zero(), windowSize);
  setUpBuffers();
  transforms_.assign(1, Mat4::identity());
  projections_.assign(1, projection);
  clips_.clear();
  drawingMask_ = false;
  targets_.assign(1, Target{0, viewport});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, GLsizei(frame.width), GLsizei(frame.height));
  glDisable(GL_STENCIL_TEST);
  // glClear ignores the viewport, so the margins outside the design area are cleared too.
  // bindTarget then sets the viewport that drawing uses.
  clear(clearColor_);
  bindTarget(targets_.back());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void GLRenderer::endFrame() { flush(); }

void GLRenderer::clear(const Color4F& color) {
  // What was queued earlier must land before the clear, or it would appear on top of the cleared
  // buffer.
  flush();
  glClearColor(color.r, color.g, color.b, color.a);
  glClearStencil(0);
  // glClear obeys the write masks, and a clip leaves the stencil mask narrowed, so the masks are
  // opened first.
  glStencilMask(0xFF);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The matrix is used as given, not multiplied with the one below it. No flush is needed, because
// queued vertices have already been transformed.
void GLRenderer::pushTransform(const Mat4& modelView) { transforms_.push_back(modelView); }

void GLRenderer::popTransform() {
  // The bottom matrix is never popped, so append can read transforms_.back() even after an
  // unmatched pop.
  if (transforms_.size() > 1) transforms_.pop_back();
}

Texture2D* GLRenderer::getWhiteTexture() {
  if (white_ == nullptr) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = Texture2D::create();
    white_->initWithData(pixel, 1, 1);
    white_->retain();
  }
  return white_;
}

// While a mask with a threshold under 1 is drawn, the alpha-test state replaces whatever state the
// command brought. At 1 or more the whole shape counts as mask. Reading clips_.back() relies on
// drawingMask_ being set only after a clip is pushed.
const GLProgramState* GLRenderer::maskState(const GLProgramState* state) const {
  if (!drawingMask_ || clips_.back().alphaThreshold >= 1.0f) return state;
  return alphaTest_;
}

void GLRenderer::drawQuad(const QuadCommand& quad) {
  append(quad.texture, quad.programState, quad.blend, quad.vertices, 4, QuadIndices, 6);
}

void GLRenderer::drawTriangles(const TrianglesCommand& triangles) {
  append(triangles.texture, triangles.programState, triangles.blend, triangles.vertices, triangles.vertexCount,
         triangles.indices, triangles.indexCount);
}

void GLRenderer::append(const Texture2D* texture, const GLProgramState* state, const BlendFunc& blend,
                        const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                        std::size_t indexCount) {
  // A single command over the limit is dropped, not split, since its own indices could not reach
  // past 65535.
  if (vertexCount == 0 || indexCount == 0 || vertexCount > MostVerticesPerDraw) return;
  if (texture == nullptr) texture = getWhiteTexture();
  if (state == nullptr) state = GLProgramState::getOrCreateWithGLProgramName(GLProgram::ShaderPositionTextureColor);
  // The replacement comes before the comparison below, so commands with different states can still
  // share a batch inside a mask.
  state = maskState(state);
  if (!vertices_.empty() && (texture != pendingTexture_ || state != pendingState_ || !(blend == pendingBlend_) ||
                             vertices_.size() + vertexCount > MostVerticesPerDraw))
    flush();
  pendingTexture_ = texture;
  pendingState_ = state;
  pendingBlend_ = blend;
  // The limit check above leaves room for at least one vertex, so the base is at most 65535 and
  // fits. A second quad gets base 4 and indices 4, 5, 6, 6, 5, 7.
  const auto base = std::uint16_t(vertices_.size());
  const Mat4& transform = transforms_.back();
  for (std::size_t i = 0; i < vertexCount; ++i) {
    Vertex vertex = vertices[i];
    // Only x and y are transformed; z passes through as it came.
    Vec2 world = transform.transformPoint({vertex.x, vertex.y});
    vertex.x = world.x;
    vertex.y = world.y;
    vertices_.push_back(vertex);
  }
  for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(std::uint16_t(base + indices[i]));
}

void GLRenderer::flush() {
  if (vertices_.empty()) return;
  // When there is no context, or the program or texture cannot be used, the batch is dropped: the
  // vectors are cleared below in either case, so stale vertices do not join the next batch. The
  // model-view is the identity because append has already applied the transform.
  if (GLSurface::currentGeneration() != 0 && pendingState_ != nullptr &&
      pendingState_->apply(getProjection(), Mat4::identity()) && pendingTexture_->bind(0)) {
    setUpBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(GLProgram::AttributePosition);
    glEnableVertexAttribArray(GLProgram::AttributeColor);
    glEnableVertexAttribArray(GLProgram::AttributeTexCoord);
    glVertexAttribPointer(GLProgram::AttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::AttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(GLProgram::AttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glActiveTexture(GL_TEXTURE0);
    pendingTexture_->bind(0);
    glEnable(GL_BLEND);
    // The alpha channel accumulates coverage, so a render texture ends up with a usable alpha.
    glBlendFuncSeparate(pendingBlend_.src, pendingBlend_.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

void GLRenderer::pushProjection(const Mat4& projection) {
  // The projection is read at flush time, so the pending batch must be drawn before the stack
  // changes.
  flush();
  projections_.push_back(projection);
}

void GLRenderer::popProjection() {
  flush();
  if (projections_.size() > 1) projections_.pop_back();
}

void GLRenderer::pushFrameBuffer(unsigned frameBuffer, int pixelsWide, int pixelsHigh) {
  flush();
  targets_.push_back(Target{frameBuffer, Rect(0, 0, float(pixelsWide), float(pixelsHigh))});
  bindTarget(targets_.back());
}

void GLRenderer::popFrameBuffer() {
  flush();
  if (targets_.size() > 1) targets_.pop_back();
  if (targets_.empty())
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  else
    bindTarget(targets_.back());
}

// Each nested clip owns one stencil bit; content is drawn where the bits of every enclosing
// clip say "inside" (or "outside" for an inverted clip).
void GLRenderer::beginStencilMask(bool inverted, float alphaThreshold) {
  flush();
  if (clips_.size() >= 8) return;
  clips_.push_back(Clip{inverted, alphaThreshold});
  if (alphaThreshold < 1.0f) {
    if (alphaTest_ == nullptr) {
      alphaTest_ = GLProgramState::create(
          GLProgramCache::getInstance()->getGLProgram(GLProgram::ShaderPositionTextureColorAlphaTest));
      alphaTest_->retain();
    }
    alphaTest_->setUniformFloat(GLProgram::UniformNameAlphaTest, alphaThreshold);
  }
  // The clip was pushed above, so the size is already this clip's level, counted from 1.
  const GLuint bit = stencilBit(clips_.size());
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);  // only this clip's bit, as the write mask says
  // Every mask fragment fails the test and so only sets the bit; no colour is drawn.
  glStencilFunc(GL_NEVER, GLint(bit), bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
  drawingMask_ = true;
}

// Sets the test for content inside the open clips and locks the stencil against writes. For a
// normal, an inverted and a normal clip the reference is 1 + 4 = 5 and the compare mask 7, so a
// pixel is drawn where bits 1 and 4 are set and bit 2 is not.
void GLRenderer::applyStencilForContent() const {
  GLuint reference = 0;
  for (std::size_t level = 1; level <= clips_.size(); ++level)
    if (!clips_[level - 1].inverted) reference |= stencilBit(level);
  glStencilMask(0);
  glStencilFunc(GL_EQUAL, GLint(reference), stencilBitsUpTo(clips_.size()));
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLRenderer::beginStencilContent() {
  // The mask shapes must be drawn while the stencil still replaces bits; after the switch below
  // they would be drawn as visible content.
  flush();
  if (clips_.empty()) return;
  drawingMask_ = false;
  applyStencilForContent();
}

void GLRenderer::endStencil() {
  flush();
  if (clips_.empty()) return;
  clips_.pop_back();
  drawingMask_ = false;
  if (clips_.empty()) {
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
  } else {
    // The closed clip's bit stays in the buffer, but the narrower compare mask ignores it, and the
    // next clip at that level clears it before use.
    applyStencilForContent();
  }
}

}  // namespace stage
