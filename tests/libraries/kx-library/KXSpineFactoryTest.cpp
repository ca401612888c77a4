/*
 * Checks the cache of skeleton data and atlases behind the spine factory, first with a fake
 * runtime and then with the real one on files in a temporary folder. Data is cached per scale and
 * an atlas is shared by the data that reads from it, while animations are made new on each call
 * and point to the shared data. The fake counts reads and living objects, which shows what was
 * cached and what was disposed. Failed reads are logged and leave nothing behind, so a later call
 * tries again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "libraries/kx-library/KXSpineFactory.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/libraries/kx-library/LogRecorder.h"

namespace {

/// A skeleton runtime on files in memory that counts what it reads and what is still alive.
struct FakeRuntime {
    struct Atlas {
        std::string file;
    };
    struct AttachmentLoader {
        // Only a pointer: the atlas has to stay alive as long as a loader refers to it.
        Atlas* atlas;
    };
    struct SkeletonData {
        std::string file;
        float scale;
    };
    struct Animation {
        SkeletonData* data;
    };

    std::set<std::string> files{"hand.atlas", "hand.json", "coin.json"};
    std::map<std::string, int> reads;
    // Counts atlases, loaders and skeleton data; animations are left out because the caller owns
    // them.
    int alive = 0;

    Atlas* readAtlas(const std::string& file, std::string& error) {
        ++reads[file];
        // The error text is set even when the read succeeds, so only a null result tells of a
        // failure.
        error = "not there";
        return files.contains(file) ? made(new Atlas{file}) : nullptr;
    }
    AttachmentLoader* createAttachmentLoader(Atlas* atlas) { return made(new AttachmentLoader{atlas}); }
    SkeletonData* readSkeletonData(AttachmentLoader* loader, const std::string& file, float scale,
                                   std::string& error) {
        // Counted before the outcome is known, so failed reads show up as well.
        ++reads[file];
        error = "not there";
        return files.contains(file) && loader->atlas != nullptr ? made(new SkeletonData{file, scale}) : nullptr;
    }
    Animation* createAnimation(SkeletonData* data) { return new Animation{data}; }
    void disposeAtlas(Atlas* atlas) { gone(atlas); }
    void disposeAttachmentLoader(AttachmentLoader* loader) { gone(loader); }
    void disposeSkeletonData(SkeletonData* data) { gone(data); }

    // Each object made here must come back through gone() exactly once: a forgotten one keeps
    // alive above zero, and a second disposal would delete it twice.
    template <typename T>
    T* made(T* object) {
        ++alive;
        return object;
    }
    template <typename T>
    void gone(T* object) {
        --alive;
        delete object;
    }
};

using Factory = kx::BasicSpineFactory<FakeRuntime>;

TEST(SpineFactory, ReadsASkeletonOncePerScaleAndItsAtlasOnce) {
    Factory factory;
    std::unique_ptr<FakeRuntime::Animation> first(factory.createAnimation("hand.json", "hand.atlas", 0.5f));
    std::unique_ptr<FakeRuntime::Animation> second(factory.createAnimation("hand.json", "hand.atlas", 0.5f));
    std::unique_ptr<FakeRuntime::Animation> larger(factory.createAnimation("hand.json", "hand.atlas", 1.0f));
    ASSERT_TRUE(first && second && larger);
    EXPECT_EQ(first->data, second->data);
    EXPECT_NE(first->data, larger->data);
    EXPECT_EQ(larger->data->scale, 1.0f);
    // One read serves both animations at 0.5 and another the one at 1.0; the atlas does not depend
    // on the scale and is read once.
    EXPECT_EQ(factory.runtime().reads["hand.json"], 2);
    EXPECT_EQ(factory.runtime().reads["hand.atlas"], 1);
}

TEST(SpineFactory, AFileThatDoesNotReadIsLoggedAndNotCached) {
    Factory factory;
    LogRecorder capture;
    EXPECT_EQ(factory.createAnimation("hand.json", "missing.atlas", 1.0f), nullptr);
    EXPECT_TRUE(capture.contains("kx", "missing.atlas: not there"));
    EXPECT_EQ(factory.runtime().reads["hand.json"], 0) << "no skeleton is read without its atlas";

    EXPECT_EQ(factory.createAnimation("broken.json", "hand.atlas", 1.0f), nullptr);
    EXPECT_EQ(factory.createAnimation("broken.json", "hand.atlas", 1.0f), nullptr);
    EXPECT_TRUE(capture.contains("kx", "broken.json"));
    EXPECT_EQ(factory.runtime().reads["broken.json"], 2) << "a failed read leaves nothing cached";
    // Each failed read had made a loader first, so without the disposal the count would be three.
    EXPECT_EQ(factory.runtime().alive, 1) << "only the atlas: the loaders of failed reads are disposed";

    // The same atlas name failed above; it succeeds now because the failure was not remembered.
    factory.runtime().files.insert("missing.atlas");
    std::unique_ptr<FakeRuntime::Animation> later(factory.createAnimation("hand.json", "missing.atlas", 1.0f));
    EXPECT_NE(later, nullptr);
}

TEST(SpineFactory, DestroyDropsTheDataAtEveryScaleAndTheAtlasNoOtherDataReadsFrom) {
    Factory factory;
    factory.getSkeletonData("hand.json", "hand.atlas", 1.0f);
    factory.getSkeletonData("hand.json", "hand.atlas", 2.0f);
    // No scale is given: the data at 1.0 and 2.0 both go, with their loaders, and then the atlas,
    // as nothing else reads from it.
    factory.destroy("hand.json", "hand.atlas");
    EXPECT_EQ(factory.runtime().alive, 0);
    factory.getSkeletonData("hand.json", "hand.atlas", 1.0f);
    // Two reads before the destroy, one for each scale, and one after it; the atlas is read once
    // before and once after.
    EXPECT_EQ(factory.runtime().reads["hand.json"], 3);
    EXPECT_EQ(factory.runtime().reads["hand.atlas"], 2);

    factory.getSkeletonData("coin.json", "hand.atlas", 1.0f);
    // The hand's data goes, but the atlas stays because the coin's loader still points to it.
    factory.destroy("hand.json", "hand.atlas");
    EXPECT_EQ(factory.runtime().alive, 3) << "the coin's data and loader, and the atlas they read from";
}

} // namespace

namespace {

// The text starts right after the parenthesis, so the first line is the page and not an empty one.
constexpr const char* kAtlas = R"(page: hand.png
size: 64,64
region: hand
  xy: 0,0
  size: 32,48
  rotate: false
  orig: 32,48
  offset: 0,0
)";

// The slot and the skin both name the attachment \"hand\", the same name as the atlas region. The
// width of 120 is what the scale tests measure.
constexpr const char* kSkeleton = R"({"skeleton": {"width": 120, "height": 200},
  "bones": [{"name": "root"}],
  "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}],
  "skins": [{"name": "default", "attachments": {"hand": {"hand": {"width": 32, "height": 48}}}}],
  "animations": {}})";

class SkeletonFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests do not overwrite each other's files.
        folder_ = ::testing::TempDir() + "kx-spine-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        stage::FileUtils::getInstance()->createDirectory(folder_);
        write("hand.atlas", kAtlas);
        write("hand.json", kSkeleton);
        // The array and the object are never closed, so the file exists but does not parse.
        write("broken.json", "{\"bones\": [");
        // Lets the tests name the files without their folder.
        stage::FileUtils::getInstance()->addSearchPath(folder_);
    }

    void write(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves only this helper; the test is marked as failed but the calling
        // function goes on.
        ASSERT_TRUE(stage::FileUtils::getInstance()->writeStringToFile(text, folder_ + name));
    }

    stage::StageTestKit kit;
    std::string folder_;
};

TEST_F(SkeletonFiles, TheRuntimesDataIsSharedPerScale) {
    kx::SpineFactory factory;
    const skeleton::SkeletonData* half = factory.getSkeletonData("hand.json", "hand.atlas", 0.5f);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(factory.getSkeletonData("hand.json", "hand.atlas", 0.5f), half);
    const skeleton::SkeletonData* whole = factory.getSkeletonData("hand.json", "hand.atlas", 1.0f);
    ASSERT_NE(whole, nullptr);
    EXPECT_NE(whole, half);
    // The scale is applied while reading: 120 * 0.5 = 60. This is why data of different scales can
    // not be shared.
    EXPECT_FLOAT_EQ(half->width, 60.0f);
    EXPECT_FLOAT_EQ(whole->width, 120.0f);
    // The region keeps its 48 pixels, as both scales use the same atlas.
    EXPECT_EQ(factory.getAtlas("hand.atlas")->findRegion("hand")->height, 48);

    skeleton::SkeletonAnimation* first = factory.createAnimation("hand.json", "hand.atlas", 0.5f);
    skeleton::SkeletonAnimation* second = factory.createAnimation("hand.json", "hand.atlas", 0.5f);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    // Two separate animations refer to the very data returned above, so asking for them made no
    // new copy.
    EXPECT_EQ(&first->getSkeleton()->getData(), half);
    EXPECT_EQ(&second->getSkeleton()->getData(), half);
    EXPECT_EQ(factory.createAnimation("broken.json", "hand.atlas", 0.5f), nullptr);
}

TEST_F(SkeletonFiles, ACorruptOrMissingFileGivesNothingUntilItReads) {
    kx::SpineFactory factory;
    EXPECT_EQ(factory.getSkeletonData("broken.json", "hand.atlas", 1.0f), nullptr);
    EXPECT_TRUE(kit.logContains("can not read the skeleton broken.json"));
    EXPECT_EQ(factory.getSkeletonData("hand.json", "nowhere.atlas", 1.0f), nullptr);
    EXPECT_TRUE(kit.logContains("can not read the atlas nowhere.atlas"));

    // The same name now holds a valid skeleton, and the same factory reads it because the failed
    // try was not cached.
    write("broken.json", kSkeleton);
    EXPECT_NE(factory.getSkeletonData("broken.json", "hand.atlas", 1.0f), nullptr);
}

} // namespace
