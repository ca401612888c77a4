/*
 * Loads pictures into textures and holds one retained reference to each in textures_, which each
 * removal gives back. Both addImage overloads look in the map first and store a texture just when
 * it was filled successfully, so a failed load can be tried again. The returned pointers are not
 * retained for the caller.
 */
#include "platform/stage/gl/TextureCache.h"

#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Texture2D.h"

namespace stage {

TextureCache* TextureCache::getInstance() {
  static TextureCache* cache = new TextureCache();  // lives for the whole process
  return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& file) {
  if (Texture2D* cached = getTextureForKey(file)) return cached;
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  if (path.empty()) {
    Log::printf(Log::Error, "TextureCache: no picture file %s", file.c_str());
    return nullptr;
  }
  Image image;
  if (!image.initWithImageFile(path)) return nullptr;
  auto* texture = Texture2D::create();
  if (!texture->initWithImage(&image)) return nullptr;
  // create() left the texture to the autorelease pool, so this reference is what keeps it in the
  // cache.
  texture->retain();
  // Different names that resolve to the same file share one texture this way.
  textures_[path] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
  if (Texture2D* cached = getTextureForKey(key)) return cached;
  auto* texture = Texture2D::create();
  if (!texture->initWithImage(image)) return nullptr;
  texture->retain();
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second;
  std::string path = FileUtils::getInstance()->fullPathForFilename(key);
  // An empty path means the file was not found; looking it up could hit a texture stored under an
  // empty key.
  found = path.empty() ? textures_.end() : textures_.find(path);
  return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second == texture) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto found = textures_.find(key);
  if (found == textures_.end()) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(key);
    found = textures_.find(path);
  }
  if (found == textures_.end()) return;
  found->second->release();
  textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference, so no other holder loses a texture here.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() {
  for (auto& [key, texture] : textures_) texture->release();
  textures_.clear();
}

}  // namespace stage
