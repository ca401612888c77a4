#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "libraries/kx-library/KXSpineFactory.h"
#include "platform/android/AndroidLog.h"

namespace {

/// A skeleton runtime on files in memory that counts what it reads and what is still alive.
struct FakeRuntime {
    struct Atlas {
        std::string file;
    };
    struct AttachmentLoader {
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
    int alive = 0;

    Atlas* readAtlas(const std::string& file) {
        ++reads[file];
        return files.contains(file) ? made(new Atlas{file}) : nullptr;
    }
    AttachmentLoader* createAttachmentLoader(Atlas* atlas) { return made(new AttachmentLoader{atlas}); }
    SkeletonData* readSkeletonData(AttachmentLoader* loader, const std::string& file, float scale) {
        ++reads[file];
        return files.contains(file) && loader->atlas != nullptr ? made(new SkeletonData{file, scale}) : nullptr;
    }
    Animation* createAnimation(SkeletonData* data) { return new Animation{data}; }
    void disposeAtlas(Atlas* atlas) { gone(atlas); }
    void disposeAttachmentLoader(AttachmentLoader* loader) { gone(loader); }
    void disposeSkeletonData(SkeletonData* data) { gone(data); }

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
    EXPECT_EQ(factory.runtime().reads["hand.json"], 2);
    EXPECT_EQ(factory.runtime().reads["hand.atlas"], 1);
}

TEST(SpineFactory, AFileThatDoesNotReadIsLoggedAndNotCached) {
    Factory factory;
    stage::LogCapture capture;
    EXPECT_EQ(factory.createAnimation("hand.json", "missing.atlas", 1.0f), nullptr);
    EXPECT_TRUE(capture.contains("kx", "missing.atlas"));
    EXPECT_EQ(factory.runtime().reads["hand.json"], 0) << "no skeleton is read without its atlas";

    EXPECT_EQ(factory.createAnimation("broken.json", "hand.atlas", 1.0f), nullptr);
    EXPECT_EQ(factory.createAnimation("broken.json", "hand.atlas", 1.0f), nullptr);
    EXPECT_TRUE(capture.contains("kx", "broken.json"));
    EXPECT_EQ(factory.runtime().reads["broken.json"], 2) << "a failed read leaves nothing cached";
    EXPECT_EQ(factory.runtime().alive, 1) << "only the atlas: the loaders of failed reads are disposed";

    factory.runtime().files.insert("missing.atlas");
    std::unique_ptr<FakeRuntime::Animation> later(factory.createAnimation("hand.json", "missing.atlas", 1.0f));
    EXPECT_NE(later, nullptr);
}

TEST(SpineFactory, DestroyDropsTheDataAtEveryScaleAndTheAtlasNoOtherDataReadsFrom) {
    Factory factory;
    factory.getSkeletonData("hand.json", "hand.atlas", 1.0f);
    factory.getSkeletonData("hand.json", "hand.atlas", 2.0f);
    factory.destroy("hand.json", "hand.atlas");
    EXPECT_EQ(factory.runtime().alive, 0);
    factory.getSkeletonData("hand.json", "hand.atlas", 1.0f);
    EXPECT_EQ(factory.runtime().reads["hand.json"], 3);
    EXPECT_EQ(factory.runtime().reads["hand.atlas"], 2);

    factory.getSkeletonData("coin.json", "hand.atlas", 1.0f);
    factory.destroy("hand.json", "hand.atlas");
    EXPECT_EQ(factory.runtime().alive, 3) << "the coin's data and loader, and the atlas they read from";
}

} // namespace
