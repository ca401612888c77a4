#pragma once

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

// One picture page of an atlas: a texture file beside the atlas file.
struct AtlasPage {
  std::string name;      // file name as written in the atlas
  std::string path;      // the file name resolved against the atlas's folder
  int width = 0;
  int height = 0;
};

// A named rectangle of a page. With `rotate` the picture is stored turned
// 90 degrees clockwise, so its rectangle on the page is height x width.
struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool rotate = false;
  int offsetX = 0;
  int offsetY = 0;
  int originalWidth = 0;
  int originalHeight = 0;
};

// The text atlas of a skeleton: pages and their regions.
//
//   page: hand.png
//   size: 256,256
//   region: finger
//     xy: 0,0
//     size: 64,128
//     rotate: false
//     orig: 64,128
//     offset: 0,0
class Atlas {
 public:
  // Reads an atlas text; null with `error` set when it is not one.
  static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& folder, std::string& error);
  static std::unique_ptr<Atlas> readFile(const std::string& path, std::string& error);

  const std::vector<AtlasPage>& getPages() const { return pages_; }
  const std::vector<AtlasRegion>& getRegions() const { return regions_; }
  const AtlasRegion* findRegion(const std::string& name) const;

 private:
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
};

}  // namespace skeleton
