#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/GLView.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/common/TableDefaults.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A casino table at 960 x 640 offscreen over this build's resources, dealt and played for a
// few seconds at the developer's fastest pace, then held still mid-deal (the controller paused,
// the driver still ticking) so that every measured frame draws the same table.
class MidDealTable {
 public:
  MidDealTable()
      : store_(dravlon::testing::tableDefaults()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    director_ = stage::Director::getInstance();
    view_ = stage::GLView::create("table bench", {960, 640}, true);
    if (!view_) return;
    view_->setDesignResolutionSize(480, 320, stage::ResolutionPolicy::FixedHeight);
    director_->setView(view_.get());
    director_->setContentScaleFactor(2);
    const std::string resources = DRAVLON_RESOURCES_DIR;
    for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                               "/Resources-gen/spine/", "/Resources-main/", "/Resources-main/iphonehd/"}) {
      stage::FileUtils::getInstance()->addSearchPath(resources + folder);
    }
    for (int n = 0;; ++n) {
      const std::string sheet = "pack-" + std::to_string(n) + ".plist";
      if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty()) break;
      stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    dravlon::LanguageSwitcher::getInstance()->initialize();
    stage::Scene* scene = stage::Scene::create();
    table_ = dravlon::GameScene::openNode(true, engine::thirteen::PointMode::Casino);
    if (table_ == nullptr) return;
    scene->addChild(table_);
    director_->runWithScene(scene);
    table_->getControlPanel()->setSpeedMultiplier(dravlon::ControlPanel::DeveloperSpeed, 0.025f);
    for (int frame = 0; frame < 5 * 60; ++frame) director_->stepFrame(kFrame);
    if (auto* controller = dynamic_cast<engine::thirteen::ThirteenController*>(
            engine::core::ControllerManager::getInstance().getController())) {
      controller->pause();
    }
    for (int frame = 0; frame < 60; ++frame) director_->stepFrame(kFrame);
  }
  ~MidDealTable() {
    kx::dialog::DialogManager::destroyInstance();
    stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
    stage::Director::destroyInstance();
    stage::AutoreleasePool::getInstance().clear();
    engine::core::ControllerManager::getInstance().resetController();
  }
  bool ready() const { return view_ && table_ != nullptr; }
  stage::Director* director() const { return director_; }

 private:
  MemoryStore store_;
  stage::Director* director_ = nullptr;
  stage::RefPtr<stage::GLView> view_;
  dravlon::GameScene* table_ = nullptr;
};

// Runs one frame per iteration; with `engineThreadOnly` the time stops before the GPU finishes
// the frame, else it includes it.
void RunFrames(benchmark::State& state, bool engineThreadOnly) {
  MidDealTable table;
  if (!table.ready()) {
    state.SkipWithError("no OpenGL ES 2 context or no table layout");
    return;
  }
  unsigned char pixel[4];
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    table.director()->stepFrame(kFrame);
    const auto issued = std::chrono::steady_clock::now();
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the frame
    const auto finished = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>((engineThreadOnly ? issued : finished) - start).count());
  }
  benchmark::DoNotOptimize(pixel[0]);
}

// The engine thread's share of a frame: input, actions, the driver's update and the scheduler,
// and issuing the draw calls.
void EngineThreadFrame(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(EngineThreadFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);

// The whole frame, finished on the GPU.
void WholeFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
