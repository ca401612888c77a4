/*
 * Draws into an offscreen frame buffer and shows the result through a sprite. begin pushes the
 * buffer, a projection and an identity transform on the current GLRenderer, and end pops them
 * again; activeRenderer_ is non-null only between a successful begin and its end. The GL names
 * belong to the context generation kept in context_, so ensureFrameBuffer makes them anew, with
 * cleared contents, once the context has been replaced. The texture and sprite objects stay the
 * same across that change.
 */
#include "platform/stage/gl/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cmath>

#include "platform/stage/Director.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/GLRenderer.h"
#include "platform/stage/gl/GLSurface.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/Texture2D.h"

namespace stage {

RenderTexture* RenderTexture::create(int width, int height) {
  auto* texture = new RenderTexture();
  if (!texture->initWithSize(width, height)) {
    texture->release();
    return nullptr;
  }
  texture->autorelease();
  return texture;
}

RenderTexture::~RenderTexture() {
  deleteFrameBuffer();
  if (sprite_ != nullptr) sprite_->release();
  if (texture_ != nullptr) texture_->release();
}

std::string RenderTexture::getDescription() const { return "RenderTexture"; }

bool RenderTexture::initWithSize(int width, int height) {
  if (width <= 0 || height <= 0 || !Node::init()) return false;
  const float scale = Director::getInstance()->getContentScaleFactor();
  // Points become whole pixels by rounding to the nearest: 33 points at a scale of 1.5 give 49.5,
  // which lround turns into 50.
  pixelsWide_ = int(std::lround(float(width) * scale));
  pixelsHigh_ = int(std::lround(float(height) * scale));
  setContentSize(Size(float(width), float(height)));
  texture_ = Texture2D::create();
  texture_->retain();
  // The texture gets its size before the sprite is made, because createWithTexture takes the
  // sprite's rectangle from the texture's content size.
  texture_->adoptName(0, pixelsWide_, pixelsHigh_);
  // A failure here does not fail the init: without a context the buffer is left for a later begin
  // to make.
  ensureFrameBuffer();
  sprite_ = Sprite::createWithTexture(texture_);
  sprite_->retain();
  sprite_->setFlippedY(true);  // GL rows run bottom up
  sprite_->setAnchorPoint(Vec2::zero());
  return true;
}

// GL names are valid only in the context that made them. After a context change the same numbers
// may name other objects, so they are then forgotten without being deleted.
void RenderTexture::deleteFrameBuffer() {
  if (context_ != 0 && context_ == GLSurface::currentGeneration()) {
    if (frameBuffer_ != 0) glDeleteFramebuffers(1, &frameBuffer_);
    if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
    if (colorName_ != 0) glDeleteTextures(1, &colorName_);
  }
  frameBuffer_ = depthStencil_ = colorName_ = 0;
  context_ = 0;
}

// Made in the current context; made again when the context changed since.
bool RenderTexture::ensureFrameBuffer() {
  const unsigned context = GLSurface::currentGeneration();
  if (context == 0) return false;
  if (context_ == context) return frameBuffer_ != 0;
  deleteFrameBuffer();
  // Set before any name is generated, since deleteFrameBuffer deletes names only when context_
  // matches the current context.
  context_ = context;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &colorName_);
  glBindTexture(GL_TEXTURE_2D, colorName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &frameBuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorName_, 0);
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, pixelsWide_, pixelsHigh_);
  // One packed buffer holds both depth and stencil, so it is attached at both points.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (!complete) {
    Log::printf(Log::Error, "RenderTexture: the frame buffer of %d x %d is not complete", pixelsWide_, pixelsHigh_);
    deleteFrameBuffer();
    // deleteFrameBuffer has zeroed context_. Setting it again while frameBuffer_ is 0 marks this
    // context as tried, so later calls return false at once instead of creating and logging again.
    context_ = context;
    return false;
  }
  if (texture_ != nullptr) texture_->adoptName(colorName_, pixelsWide_, pixelsHigh_);
  return true;
}

void RenderTexture::begin() {
  activeRenderer_ = GLRenderer::current();
  if (activeRenderer_ == nullptr || !ensureFrameBuffer()) {
    activeRenderer_ = nullptr;
    return;
  }
  activeRenderer_->pushFrameBuffer(frameBuffer_, pixelsWide_, pixelsHigh_);
  const Size& size = getContentSize();
  activeRenderer_->pushProjection(keepMatrix_ ? activeRenderer_->getProjection()
                                              : Mat4::orthographic(0, size.width, 0, size.height, -1024, 1024));
  activeRenderer_->pushTransform(Mat4::identity());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  begin();
  clear(r, g, b, a);
}

// Between begin and end this clears the active target; outside it opens and closes a pair of its
// own. If begin fails, nothing is cleared.
void RenderTexture::clear(float r, float g, float b, float a) {
  if (activeRenderer_ != nullptr) {
    activeRenderer_->clear(Color4F(r, g, b, a));
    return;
  }
  begin();
  if (activeRenderer_ != nullptr) activeRenderer_->clear(Color4F(r, g, b, a));
  end();
}

// Pops in the reverse order of the pushes in begin. After a failed begin nothing was pushed, and
// the null renderer makes this a no-op.
void RenderTexture::end() {
  if (activeRenderer_ == nullptr) return;
  activeRenderer_->popTransform();
  activeRenderer_->popProjection();
  activeRenderer_->popFrameBuffer();
  activeRenderer_ = nullptr;
}

void RenderTexture::renderNode(Node* node) {
  if (node == nullptr) return;
  begin();
  if (activeRenderer_ != nullptr) node->visit(*activeRenderer_, Mat4::identity(), 0);
  end();
}

Image* RenderTexture::newImage() const {
  if (frameBuffer_ == 0 || context_ != GLSurface::currentGeneration()) return nullptr;
  // Drawing still queued in the renderer has to reach the buffer before its pixels are read.
  if (GLRenderer* renderer = GLRenderer::current()) renderer->flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  std::vector<unsigned char> pixels = GLSurface::readPixels(0, 0, pixelsWide_, pixelsHigh_);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  auto* image = new Image();
  image->initWithRawData(pixels.data(), pixelsWide_, pixelsHigh_);
  image->autorelease();
  return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
  Image* image = newImage();
  return image != nullptr && image->saveToFile(path);
}

// The sprite is not added as a child, so it is visited by hand after the children, with this
// node's transform, and needs the visibility check made here.
void RenderTexture::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  if (!isVisible()) return;
  Node::visit(renderer, parentTransform, parentFlags);
  sprite_->visit(renderer, parentTransform * getNodeToParentTransform(), parentFlags);
}

}  // namespace stage
