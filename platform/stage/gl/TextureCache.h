#pragma once

#include <map>
#include <string>

namespace stage {

class Image;
class Texture2D;

// The engine's texture cache: one texture per key, the key of a file being its full path.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // The texture of a picture file found on the search paths, loaded once; null (and a log
  // line) when the file is missing or not a PNG or JPEG picture.
  Texture2D* addImage(const std::string& file);
  // A texture of the image, stored under the key (an existing texture of the key is kept).
  Texture2D* addImage(const Image* image, const std::string& key);
  // The texture stored under the key, or under the key's full path; null when none.
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  // Drops the textures that only the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  ~TextureCache();

  std::map<std::string, Texture2D*> textures_;
};

}  // namespace stage
