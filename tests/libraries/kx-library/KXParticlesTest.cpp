/*
 * Checks that particle systems are pooled by file: a finished system takes itself off the scene,
 * returns to its pool and is handed out again as if new. Each test writes its own short burst file
 * and registers a turned sprite frame, and play creates a system from both and adds it to the
 * running scene. Time passes only as the kit steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXParticleWithCleanup.h"
#include "libraries/kx-library/KXParticles.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

/// A burst of 0.1 s whose particles live 0.2 s: done well within half a second.
constexpr const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>5</real>
  <key>duration</key><real>0.1</real>
  <key>particleLifespan</key><real>0.2</real>
  <key>emissionRate</key><real>50</real>
  <key>speed</key><real>10</real>
</dict></plist>)";

/// Each test has a particle file of its own, so that no pool outlives the engine of its test.
class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = ::testing::TempDir() + "kx-particles-" + test + "/";
        file = test + ".plist";
        stage::FileUtils::getInstance()->createDirectory(folder_);
        ASSERT_TRUE(stage::FileUtils::getInstance()->writeStringToFile(kBurst, folder_ + file));
        // Lets the tests name the file without its folder; that bare name is also the key of the
        // pool.
        stage::FileUtils::getInstance()->addSearchPath(folder_);

        const std::vector<unsigned char> pixels(40 * 20 * 4, 255);
        texture = stage::Texture2D::create();
        texture->initWithData(pixels.data(), 40, 20);
        stage::SpriteFrameCache::getInstance()->addSpriteFrame(
            stage::SpriteFrame::createWithTexture(texture.get(), stage::Rect(20, 0, 10, 20), true, {}, {10, 20}),
            "turned-coin");
        scene = stage::Scene::create();
        kit.runScene(scene);
    }
    // Runs before the members are destroyed, so the frames and their hold on the texture go while
    // the kit still lives.
    void TearDown() override { stage::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    stage::ParticleSystemQuad* play() {
        stage::ParticleSystemQuad* system = kx::createParticle(file, "turned-coin");
        // Creation gives null when the file cannot be read, and the caller then gets that null
        // back.
        if (system != nullptr) {
            scene->addChild(system);
        }
        return system;
    }

    stage::StageTestKit kit;
    // The test's own reference keeps the texture valid for comparison, even after the systems have
    // let go of it.
    stage::RefPtr<stage::Texture2D> texture;
    stage::Scene* scene = nullptr;
    std::string file;

private:
    std::string folder_;
};

TEST_F(Particles, AFinishedSystemReturnsToItsPoolAndIsHandedOutAgainReset) {
    stage::ParticleSystemQuad* first = play();
    kit.step(3);
    // The first system is still playing, so the pool has to supply two others instead of lending
    // it twice.
    stage::ParticleSystemQuad* second = play();
    stage::ParticleSystemQuad* third = play();
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    EXPECT_EQ(first->getTexture(), texture.get());
    EXPECT_GT(first->getParticleCount(), 0);

    // Emission of 0.1 s and a life of 0.2 s end after about 0.3 s, so all three systems are done
    // by now.
    kit.stepSeconds(0.5f);
    // The pointer can still be used after the removal because the pool keeps the system.
    EXPECT_EQ(first->getParent(), nullptr) << "removed itself when done";
    EXPECT_EQ(first->getTexture(), nullptr) << "and let go of its texture";

    stage::ParticleSystemQuad* again = play();
    // The first system started three frames ahead of the others, so it was also the first to come
    // back.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->isActive());
    // No particle is left over from the last run, and the system is active again without a call
    // from the test.
    EXPECT_EQ(again->getParticleCount(), 0);
    EXPECT_EQ(again->getTexture(), texture.get());
    kit.step(3);
    EXPECT_GT(again->getParticleCount(), 0) << "it plays again";
}

TEST_F(Particles, ReserveFillsThePoolAndPopsTakeFromIt) {
    kx::initializeParticlePool(file, 2);
    EXPECT_EQ(kx::detail::particlePool(file).freeCount(), 2u);
    play();
    // One of the two reserved systems moves from free to lent, so no third one was made.
    EXPECT_EQ(kx::detail::particlePool(file).freeCount(), 1u);
    EXPECT_EQ(kx::detail::particlePool(file).lentCount(), 1u);
}

TEST_F(Particles, AMissingFrameIsLoggedAndTheSystemStillMade) {
    stage::ParticleSystemQuad* system = kx::createParticle(file, "no-such-frame");
    // A missing frame only costs the picture and a log line, whereas a missing file, tried below,
    // leaves nothing to build and gives null.
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(kit.logContains("no sprite frame no-such-frame"));
    EXPECT_EQ(kx::createParticle("no-such-file.plist", "turned-coin"), nullptr);
    EXPECT_TRUE(kit.logContains("no-such-file.plist"));
}

} // namespace
