/*
 * Checks which picture a background sprite shows and how it is scaled to the window. The tests
 * write the stored choice with kx::set<data::Background>, then compare the sprite's texture with
 * the cached one or read pixels of a drawn frame. Sprites come from create or, where the policy
 * must act on a loaded size, from a small layout text run through the designer reader.
 * Preferences, search paths and the director's content scale are process-wide, so the fixtures set
 * them before a sprite exists and put the scale back to 1 afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Classes/common/BackgroundSprite.h"
#include "Classes/common/DesignerLoader.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {
namespace {

using stage::OffscreenStage;
using stage::ResolutionPolicy;

// A screen's file with one background of the given size.
std::string layout(const stage::Size& size) {
    // The name property is what readBackground looks the sprite up by, so the two must agree. The
    // policy is not in the text: it comes from the loader.
    return R"({"layout": 1, "root": {"type": "Node", "children": [{"type": "BackgroundSprite", "properties": [
        {"name": "name", "kind": "string", "value": "background"},
        {"name": "contentSize", "kind": "size", "value": [)" +
           std::to_string(size.width) + ", " + std::to_string(size.height) + R"(]}]}]}})";
}

// Registers a loader that carries the policy, then builds the tree from the text. Gives null when
// the text yields no root; the sprite returned is a child in the loaded tree.
BackgroundSprite* readBackground(ResolutionPolicy policy, const stage::Size& size) {
    designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("BackgroundSprite", DesignerLoader<BackgroundSprite>::loader(policy));
    designer::DesignerReader* reader = designer::DesignerReader::create(library);
    stage::Node* root = reader->readNodeGraphFromText(layout(size), "test/Background");
    return root == nullptr ? nullptr : root->getChildByName<BackgroundSprite*>("background");
}

// The save file in a folder of its own, with the built table pictures on the search paths.
class StoredBackground {
public:
    StoredBackground()
        : folder_(std::filesystem::temp_directory_path() / ("dravlon-background-" + std::to_string(::getpid()))) {
        // A folder left by an earlier process with the same id is emptied first, so that the tests
        // start with no stored choice.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string());
        stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + "/Resources-main/iphonehd/");
        // The singleton may hold values from an earlier test. It is dropped after the writable
        // path has changed, so that initialize works on the new folder.
        Preferences::destroyInstance();
        Preferences::getInstance()->initialize();
    }
    ~StoredBackground() {
        Preferences::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

// The tests compare textures by pointer, which rests on the cache returning one and the same
// texture for a file name.
stage::Texture2D* picture(unsigned index) {
    return stage::TextureCache::getInstance()->addImage("background-" + std::to_string(index) + ".jpg");
}

TEST(BackgroundSpriteScale, FitsTheWindowByItsPolicyOnceLoaded) {
    struct Case {
        stage::Size window;
        stage::Size content;
        ResolutionPolicy policy;
        float scaleX;
        float scaleY;
    };
    // NoBorder takes the larger ratio for both axes: 480/400 = 1.2 and 320/400 = 0.8 give 1.2
    // twice. The other policies here scale each axis by its own ratio, so ShowAll gives 1.2 and
    // 0.8, and a width of 1136 in a window of 960 gives about 0.845.
    for (const Case& c : {Case{{960, 640}, {1136, 640}, ResolutionPolicy::NoBorder, 1.0f, 1.0f},
                          Case{{960, 640}, {1136, 640}, ResolutionPolicy::ExactFit, 960.0f / 1136, 1.0f},
                          Case{{960, 640}, {1136, 640}, ResolutionPolicy::FixedHeight, 960.0f / 1136, 1.0f},
                          Case{{480, 320}, {400, 400}, ResolutionPolicy::NoBorder, 1.2f, 1.2f},
                          Case{{480, 320}, {400, 400}, ResolutionPolicy::ShowAll, 1.2f, 0.8f}}) {
        SCOPED_TRACE(int(c.policy));
        // The window size must stand before the sprite is loaded, since the scale is worked out
        // against it.
        stage::StageTestKit kit(c.window, c.window);
        BackgroundSprite* background = readBackground(c.policy, c.content);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(background->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(background->getScaleY(), c.scaleY);
    }
}

class BackgroundSpriteTest : public ::testing::Test {
protected:
    BackgroundSpriteTest() {
        stage::Director::getInstance()->setContentScaleFactor(2);
        scene_ = stage::Scene::create();
        kit_.runScene(scene_);
    }
    ~BackgroundSpriteTest() override {
        kx::dialog::DialogManager::destroyInstance();
        stage::Director::getInstance()->setContentScaleFactor(1);
    }

    BackgroundSprite* addBackground(stage::Node* parent) {
        BackgroundSprite* background = BackgroundSprite::create(ResolutionPolicy::NoBorder);
        parent->addChild(background);
        return background;
    }

    stage::StageTestKit kit_;
    StoredBackground stored_;
    stage::Scene* scene_;
};

TEST_F(BackgroundSpriteTest, WithoutAStoredChoiceTheDefaultPictureShowsWhole) {
    BackgroundSprite* background = addBackground(scene_);
    // Without this check two null textures would compare as equal below.
    ASSERT_NE(picture(2), nullptr);
    EXPECT_EQ(background->getTexture(), picture(2));
    // 1136 by 640 pixels at content scale 2.
    EXPECT_EQ(background->getContentSize(), stage::Size(568, 320));
}

TEST_F(BackgroundSpriteTest, ANewChoiceReachesEveryBackgroundAtOnceAlsoUnderADialogAndOffScreen) {
    BackgroundSprite* table = addBackground(scene_);
    kx::dialog::Dialog* dialog = kx::dialog::Dialog::create();
    BackgroundSprite* backdrop = addBackground(dialog);
    dialog->show();
    kit_.step(2);
    // No parent keeps this one, so the RefPtr holds it; it has not entered a scene and must still
    // follow the change.
    stage::RefPtr<BackgroundSprite> offScreen = BackgroundSprite::create(ResolutionPolicy::NoBorder);

    kx::set<data::Background>(3);

    for (BackgroundSprite* background : {table, backdrop, offScreen.get()}) {
        EXPECT_EQ(background->getTexture(), picture(3));
    }
    kx::set<data::CardBackStyle>(1);
    EXPECT_EQ(table->getTexture(), picture(3)) << "other data leave it alone";
}

TEST_F(BackgroundSpriteTest, EnteringAgainShowsTheStoredChoiceAndAMissingPictureChangesNothing) {
    kx::set<data::Background>(1);
    BackgroundSprite* background = addBackground(scene_);
    // Shows a picture without storing it: the choice stays 1, which the last check relies on.
    background->updateSprite(0);
    EXPECT_EQ(background->getTexture(), picture(0));
    background->updateSprite(7);
    EXPECT_EQ(background->getTexture(), picture(0));

    // Keeps the sprite alive between leaving its parent and being added again.
    stage::RefPtr<BackgroundSprite> held(background);
    background->removeFromParent();
    scene_->addChild(background);
    EXPECT_EQ(background->getTexture(), picture(1));
}

TEST_F(BackgroundSpriteTest, ADestroyedBackgroundNoLongerListens) {
    {
        stage::RefPtr<BackgroundSprite> background = BackgroundSprite::create(ResolutionPolicy::NoBorder);
    }
    kx::set<data::Background>(0); // would reach a destroyed sprite under the sanitizers
    SUCCEED();
}

// The pictures on screen: a test picture of the size of the built ones, red at its left and
// right edges (44 points each, the part that the no-border fit crops on a 480-point window) and
// green between, and a plain yellow one.
class BackgroundSpritePixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stage_.ready()) {
            GTEST_SKIP() << "no OpenGL ES 2 context here";
        }
        stage::Director::getInstance()->setContentScaleFactor(2);
        stage_.writePicture("background-1.jpg", 1136, 640, [](int x, int) {
            return x < 88 || x >= 1048 ? OffscreenStage::Pixel{220, 30, 30, 255} : OffscreenStage::Pixel{30, 200, 60, 255};
        });
        stage_.writePicture("background-3.jpg", 1136, 640, [](int, int) { return OffscreenStage::Pixel{240, 220, 40, 255}; });
        kx::set<data::Background>(1);
    }
    void TearDown() override { stage::Director::getInstance()->setContentScaleFactor(1); }

    void show(ResolutionPolicy policy) {
        BackgroundSprite* background = readBackground(policy, {568, 320});
        // The middle of the 480 by 320 window, so that a wider picture loses the same on both
        // sides: (568 - 480) / 2 = 44 points.
        background->setPosition(240, 160);
        background->removeFromParent();
        stage_.scene()->addChild(background);
        stage_.drawFrame();
    }

    OffscreenStage stage_;
    StoredBackground stored_;
};

TEST_F(BackgroundSpritePixels, NoBorderCropsTheSidesWhileAnotherPolicyStretchesThePictureIntoTheWindow) {
    show(ResolutionPolicy::NoBorder);
    // With 44 points cropped, x 2 is point 46 of the picture, pixel 92, just past the red edge of
    // 88; x 477 is pixel 1042, just short of 1048.
    EXPECT_TRUE(near(stage_.at(2, 160), 30, 200, 60));
    EXPECT_TRUE(near(stage_.at(477, 160), 30, 200, 60));

    stage_.scene()->removeAllChildren();
    show(ResolutionPolicy::ExactFit);
    // Squeezed by 480/568, x 2 lands near pixel 5 and x 477 near pixel 1129, both inside the red
    // edges.
    EXPECT_TRUE(near(stage_.at(2, 160), 220, 30, 30));
    EXPECT_TRUE(near(stage_.at(477, 160), 220, 30, 30));
    EXPECT_TRUE(near(stage_.at(240, 160), 30, 200, 60));
}

TEST_F(BackgroundSpritePixels, AChangedChoiceIsDrawnInTheNextFrame) {
    show(ResolutionPolicy::NoBorder);
    kx::set<data::Background>(3);
    stage_.drawFrame();
    for (float x : {2.0f, 240.0f, 477.0f}) {
        EXPECT_TRUE(near(stage_.at(x, 160), 240, 220, 40)) << x;
    }
}

} // namespace
} // namespace dravlon
