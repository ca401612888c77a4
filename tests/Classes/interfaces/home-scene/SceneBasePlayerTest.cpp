/*
 * Checks that a build without developer tools ignores the unlock taps, using a bare scene derived
 * from SceneBase and entering the full tap sequence twice.
 */
#include "Classes/interfaces/home-scene/SceneBase.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/stage/Initialized.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

class PlayerScene : public SceneBase {
public:
    static PlayerScene* create() { return stage::initializedOrNull(new (std::nothrow) PlayerScene()); }
};

TEST(SceneBasePlayerTest, ThePlayersBuildHasNoConsoleAndTheTapsDoNothing) {
    stage::StageTestKit kit;
    EXPECT_FALSE(SceneBase::hasDeveloperTools());
    auto* scene = stage::Scene::create();
    auto* base = PlayerScene::create();
    scene->addChild(base);
    kit.runScene(scene);
    kit.step();
    for (int round = 0; round < 2; ++round) {
        // Each entry of the sequence is an index into the hot spots. One frame follows every tap
        // so that it is handled before the next one arrives.
        for (const int spot : base->getUnlockSequence()) {
            kit.tap(base->getHotSpots()[static_cast<std::size_t>(spot)]);
            kit.step();
        }
    }
    EXPECT_FALSE(SceneBase::isConsoleEnabled());
    EXPECT_EQ(base->getConsole(), nullptr);
}

} // namespace
} // namespace dravlon
