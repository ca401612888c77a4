/*
 * Times whole frames of a fixed scene through the Director, GPU work included. The setup fills a
 * texture in memory, cuts it into 32 named frames in the shared cache and builds the sprites by
 * looking those names up, so no image file is needed. One step runs untimed, then each iteration
 * steps the scene and reads a pixel back. The end empties the shared cache, destroys the Director
 * and clears the autorelease pool, because the repetitions run this setup again in the same
 * process.
 */
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"

namespace {

// One frame of a table-like scene: 60 sprites of one sheet (8 x 4 frames of 64 x 96 pixels)
// and 10 labels, drawn at 960 x 640 offscreen and finished on the GPU.
void DrawOneFrame(benchmark::State& state) {
  // The 0 keeps a video driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  stage::Director* director = stage::Director::getInstance();
  stage::RefPtr<stage::GLView> view = stage::GLView::create("frame bench", {960, 640}, true);
  if (!view) {
    state.SkipWithError("no OpenGL ES 2 context");
    return;
  }
  view->setDesignResolutionSize(480, 320, stage::ResolutionPolicy::FixedHeight);
  director->setView(view.get());
  director->setContentScaleFactor(2.0f);

  std::vector<unsigned char> pixels(512 * 384 * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // i / 4 % 512 is the pixel's column, and halving it fits a byte: column 511 gives 255. Red
    // thus rises from left to right, while green, blue and the opaque alpha stay constant.
    pixels[i] = static_cast<unsigned char>(i / 4 % 512 / 2), pixels[i + 1] = 200, pixels[i + 2] = 90,
    pixels[i + 3] = 255;
  }
  stage::Texture2D* sheet = stage::Texture2D::create();
  sheet->initWithData(pixels.data(), 512, 384);
  for (int frame = 0; frame < 32; ++frame) {
    // Rectangles are in design units, half the pixel size at content scale 2. Frame 9 sits in
    // column 1, row 1: (32, 48) here, pixel (64, 96) in the sheet.
    stage::Rect rect(float(frame % 8) * 32, float(frame / 8) * 48, 32, 48);
    stage::SpriteFrameCache::getInstance()->addSpriteFrame(stage::SpriteFrame::createWithTexture(sheet, rect),
                                                           "bench_card_" + std::to_string(frame));
  }
  stage::Scene* scene = stage::Scene::create();
  for (int i = 0; i < 60; ++i) {
    // There are 32 frames for 60 sprites, so sprites 32..59 use frames 0..27 again.
    stage::Sprite* card = stage::Sprite::createWithSpriteFrameName("bench_card_" + std::to_string(i % 32));
    // Four rows of 15: the last sprite lands at (440, 250), inside the 480 x 320 design area.
    card->setPosition(20 + float(i % 15) * 30, 40 + float(i / 15) * 70);
    card->setRotation(float(i % 7) * 5 - 15);
    scene->addChild(card);
  }
  for (int i = 0; i < 10; ++i) {
    stage::Label* label = stage::Label::createWithTTF(
        "Người chơi " + std::to_string(i) + ": ±" + std::to_string(i * 13), "DejaVuSans.ttf", 12);
    label->enableOutline(stage::Color4B(0, 0, 0, 255), 1);
    label->setPosition(80 + float(i % 5) * 80, 300 - float(i / 5) * 20);
    scene->addChild(label);
  }
  director->runWithScene(scene);
  director->stepFrame(1.0f / 60);
  unsigned char pixel[4];
  for (auto _ : state) {
    director->stepFrame(1.0f / 60);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the frame
    benchmark::DoNotOptimize(pixel[0]);
  }
  stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
  stage::Director::destroyInstance();
  stage::AutoreleasePool::getInstance().clear();
}
BENCHMARK(DrawOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
