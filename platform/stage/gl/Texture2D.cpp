/*
 * Keeps a copy of RGBA pixels and turns it into a GL texture in bind(), where the name is made on
 * demand. The name counts only together with context_, the GLSurface generation it was made in; a
 * name from another generation is treated as if there were none. An adopted name has no pixel copy
 * behind it, so it ends with its context.
 */
#include "platform/stage/gl/Texture2D.h"

#include <GLES2/gl2.h>

#include "platform/stage/Director.h"
#include "platform/stage/gl/GLSurface.h"
#include "platform/stage/gl/Image.h"

namespace stage {

Texture2D* Texture2D::create() {
  auto* texture = new Texture2D();
  texture->autorelease();
  return texture;
}

Texture2D::~Texture2D() { deleteName(); }

void Texture2D::deleteName() {
  // A name of an earlier context is just forgotten: the same number may belong to another texture
  // in the current context, and deleting it would destroy that one.
  if (name_ != 0 && context_ == GLSurface::currentGeneration()) glDeleteTextures(1, &name_);
  name_ = 0;
  context_ = 0;
}

bool Texture2D::initWithImage(const Image* image) {
  if (image == nullptr || image->isEmpty()) return false;
  return initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh) {
  if (rgba == nullptr || pixelsWide <= 0 || pixelsHigh <= 0) return false;
  deleteName();
  adopted_ = false;
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  pixels_.assign(rgba, rgba + std::size_t(pixelsWide) * std::size_t(pixelsHigh) * 4);
  float scale = Director::getInstance()->getContentScaleFactor();
  // A picture 200 pixels wide at content scale 2 is 100 points wide; a scale of zero or less
  // counts as 1.
  contentSize_ = Size(float(pixelsWide), float(pixelsHigh)) / (scale > 0 ? scale : 1.0f);
  return true;
}

void Texture2D::adoptName(unsigned name, int pixelsWide, int pixelsHigh) {
  deleteName();
  pixels_.clear();
  name_ = name;
  context_ = GLSurface::currentGeneration();
  adopted_ = true;
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  float scale = Director::getInstance()->getContentScaleFactor();
  contentSize_ = Size(float(pixelsWide), float(pixelsHigh)) / (scale > 0 ? scale : 1.0f);
}

void Texture2D::setAntiAliasTexParameters() {
  antiAlias_ = true;
  if (name_ != 0 && context_ == GLSurface::currentGeneration()) {
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter();
  }
}

void Texture2D::setAliasTexParameters() {
  antiAlias_ = false;
  if (name_ != 0 && context_ == GLSurface::currentGeneration()) {
    glBindTexture(GL_TEXTURE_2D, name_);
    applyFilter();
  }
}

void Texture2D::applyFilter() const {
  GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
  // No mipmap levels are uploaded, so GL's default minifying filter would leave the texture
  // incomplete; GLES 2 also needs clamping for sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool Texture2D::bind(unsigned unit) const {
  unsigned context = GLSurface::currentGeneration();
  if (context == 0) return false;
  glActiveTexture(GL_TEXTURE0 + unit);
  if (name_ != 0 && context_ == context) {
    glBindTexture(GL_TEXTURE_2D, name_);
    return true;
  }
  if (adopted_ || pixels_.empty()) return false;  // a render target of a context that is gone
  glGenTextures(1, &name_);
  context_ = context;
  glBindTexture(GL_TEXTURE_2D, name_);
  applyFilter();
  // The rows have no padding. With an alignment of 8 set elsewhere, a row of 3 pixels, 12 bytes,
  // would be read as 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  return true;
}

}  // namespace stage
