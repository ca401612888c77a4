#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/TextureCache.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {

// The test kit with an offscreen GL ES 2 view of 960 x 640 pixels over the design resolution
// 480 x 320 (two pixels per point), a scene to add nodes to, a folder for generated assets on
// the search paths, and frames read back as pictures.
class OffscreenStage {
 public:
  struct Pixel {
    int r, g, b, a;
  };

  OffscreenStage() {
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    view_ = GLView::create("stage gl test", {960, 640}, true);
    if (!view_) return;
    view_->setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
    Director::getInstance()->setView(view_.get());
    folder_ = std::filesystem::temp_directory_path() / ("stage-gl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    FileUtils::getInstance()->addSearchPath(folder_.string() + "/");
    scene_ = Scene::create();
    kit_.runScene(scene_.get());
  }
  ~OffscreenStage() {
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool ready() const { return bool(view_); }
  StageTestKit& kit() { return kit_; }
  Scene* scene() const { return scene_.get(); }
  GLView* view() const { return view_.get(); }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // Draws one frame and keeps its pixels.
  void drawFrame() {
    view_->captureNextFrame([this](Image* image) { frame_ = image; });
    kit_.step();
  }
  // The colour at a design point (origin at the lower left corner) of the last frame.
  Pixel at(float x, float y) const {
    if (!frame_) return {-1, -1, -1, -1};
    const int px = int(x * 2), py = frame_->getHeight() - 1 - int(y * 2);
    uint32_t p = frame_->pixelAt(px, py);
    return {int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
  }
  Image* frame() const { return frame_.get(); }

  // A PNG of the given size, each pixel from the function (x, y from the top-left corner).
  template <typename Paint>
  std::string writePicture(const std::string& name, int width, int height, Paint paint) const {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Pixel p = paint(x, y);
        unsigned char* out = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        out[0] = static_cast<unsigned char>(p.r), out[1] = static_cast<unsigned char>(p.g);
        out[2] = static_cast<unsigned char>(p.b), out[3] = static_cast<unsigned char>(p.a);
      }
    Image image;
    image.initWithRawData(rgba.data(), width, height);
    image.saveToFile(path(name));
    return name;
  }
  void writeText(const std::string& name, const std::string& text) const {
    FileUtils::getInstance()->writeStringToFile(text, path(name));
  }

 private:
  StageTestKit kit_;
  RefPtr<GLView> view_;
  RefPtr<Scene> scene_;
  RefPtr<Image> frame_;
  std::filesystem::path folder_;
};

inline bool near(const OffscreenStage::Pixel& p, int r, int g, int b, int tolerance = 8) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

}  // namespace stage
