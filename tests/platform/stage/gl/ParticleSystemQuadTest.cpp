/*
 * Runs a particle system from a generated plist through its life by stepping simulated time:
 * emitting, finishing, leaving its parent, and playing again after a reset. The fixture writes the
 * plist to a temporary folder on the search paths and starts a scene to hold the system. A second
 * test gives a system a texture region and tries to load a missing file.
 */
#include <gtest/gtest.h>

#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/ParticleSystemQuad.h"
#include "platform/stage/gl/Texture2D.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace stage {
namespace {

// Runs headless: particles move and end without any GL context.
class ParticleSystemQuadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("stage-particles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    FileUtils::getInstance()->addSearchPath(folder_.string() + "/");
    // The times matter to the test: emission lasts 0.5 s and a particle lives 0.25 s, so the last
    // one is gone by about 0.75 s.
    FileUtils::getInstance()->writeStringToFile(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>20</integer>
  <key>duration</key><real>0.5</real>
  <key>emitterType</key><integer>0</integer>
  <key>particleLifespan</key><real>0.25</real>
  <key>angle</key><real>90</real>
  <key>speed</key><real>100</real>
  <key>gravityy</key><real>-50</real>
  <key>startParticleSize</key><real>8</real>
  <key>finishParticleSize</key><real>2</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
</dict></plist>)",
                                                (folder_ / "sparkle.plist").string());
    scene_ = Scene::create();
    kit_.runScene(scene_.get());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  StageTestKit kit_;
  std::filesystem::path folder_;
  RefPtr<Scene> scene_;
};

TEST_F(ParticleSystemQuadTest, EmitsForItsDurationThenRemovesItselfWhenDone) {
  // The smart pointer keeps the system alive after it leaves the scene, so it can still be queried
  // and reset below.
  RefPtr<ParticleSystemQuad> system = ParticleSystemQuad::create("sparkle.plist");
  ASSERT_TRUE(system);
  EXPECT_EQ(system->getTotalParticles(), 20);
  // The plist's source factor 770 and destination factor 1 must read back as the additive preset.
  EXPECT_EQ(system->getBlendFunc(), BlendFunc::additive());
  EXPECT_EQ(system->getTexture(), nullptr);
  system->setAutoRemoveOnFinish(true);
  scene_->addChild(system.get());
  kit_.stepSeconds(0.2f);
  EXPECT_GT(system->getParticleCount(), 0);
  EXPECT_TRUE(system->isActive());
  // Now at 0.6 s, past the 0.5 s of emission: the system is inactive, though its last particles
  // may still be alive.
  kit_.stepSeconds(0.4f);
  EXPECT_FALSE(system->isActive());
  // Now at 1.0 s, past 0.75 s, so no particles remain and the automatic removal has taken place.
  kit_.stepSeconds(0.4f);
  EXPECT_EQ(system->getParticleCount(), 0);
  EXPECT_EQ(system->getParent(), nullptr) << "removed itself";

  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  // The system removed itself from the scene, so it must be added again; a reset alone doesn't put
  // it back.
  scene_->addChild(system.get());
  kit_.stepSeconds(0.1f);
  EXPECT_GT(system->getParticleCount(), 0) << "plays again after a reset";
}

TEST_F(ParticleSystemQuadTest, TakesATextureWithARectangleAndRefusesAMissingFile) {
  RefPtr<ParticleSystemQuad> system = ParticleSystemQuad::create("sparkle.plist");
  const unsigned char pixels[16 * 8 * 4] = {};
  RefPtr<Texture2D> texture = Texture2D::create();
  texture->initWithData(pixels, 16, 8);
  // The rectangle is the right half of the 16 x 8 texture.
  system->setTextureWithRect(texture.get(), Rect(8, 0, 8, 8));
  EXPECT_EQ(system->getTexture(), texture.get());

  // Clears earlier lines so that the match below can only come from this failed load.
  kit_.clearLog();
  EXPECT_EQ(ParticleSystemQuad::create("absent.plist"), nullptr);
  EXPECT_TRUE(kit_.logContains("absent.plist"));
}

}  // namespace
}  // namespace stage
