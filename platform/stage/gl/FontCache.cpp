/*
 * Opens each font file through one FreeType library and keeps the face by path. The cache owns the
 * faces, so pointers from getFace() end with clear().
 */
#include "platform/stage/gl/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/stage/Log.h"

namespace stage {

FontCache& FontCache::getInstance() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() {
  if (FT_Init_FreeType(&library_) != 0) {
    Log::printf(Log::Error, "FontCache: FreeType does not start");
    library_ = nullptr;
  }
}

FontCache::~FontCache() {
  clear();
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

// The destructor runs this before FT_Done_FreeType, since that call would destroy the faces too.
void FontCache::clear() {
  for (auto& [path, face] : faces_)
    if (face != nullptr) FT_Done_Face(face);
  faces_.clear();
}

FT_FaceRec_* FontCache::getFace(const std::string& path) {
  auto found = faces_.find(path);
  if (found != faces_.end()) return found->second;
  FT_Face face = nullptr;
  if (library_ == nullptr || FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
    Log::printf(Log::Error, "FontCache: cannot read the font %s", path.c_str());
    face = nullptr;
  } else {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  }
  // A failure is stored as null, so a bad path is logged once and not tried again until clear().
  faces_.emplace(path, face);
  return face;
}

std::string FontCache::fallbackFontFile() { return "DejaVuSans.ttf"; }

}  // namespace stage
