#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace stage {

// One FreeType library and each TrueType face opened once, by file path. A face is shared
// by every label of that font; its pixel size is set by whoever rasterises with it.
class FontCache {
 public:
  static FontCache& getInstance();

  // The face of the file, or null when the file is not a font FreeType can read.
  FT_FaceRec_* getFace(const std::string& path);
  FT_LibraryRec_* getLibrary() const { return library_; }
  void clear();

  // The free font every missing font name falls back to.
  static std::string fallbackFontFile();

 private:
  FontCache();
  ~FontCache();

  FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, FT_FaceRec_*> faces_;
};

}  // namespace stage
