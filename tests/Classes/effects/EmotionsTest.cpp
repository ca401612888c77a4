#include "Classes/effects/Emotions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace dravlon {
namespace {

TEST(EmotionsTest, NineteenEmotionsInRegistryOrder) {
    struct Case {
        const Emotion& emotion;
        const char* textureName;
        int point;
    };
    const Case cases[] = {
        {emotions::Ahhh, "ahhh.png", -1},         {emotions::Angry, "angry.png", -2},
        {emotions::ChongMat, "chongmat.png", -1}, {emotions::Cry, "cry.png", -1},
        {emotions::Cry_2, "cry-2.png", 1},        {emotions::Cry_3, "cry-3.png", 0},
        {emotions::GG, "gg.png", -1},             {emotions::Hehe, "hehe.png", 2},
        {emotions::Hehe_2, "hehe-2.png", 2},      {emotions::Hehe_3, "hehe-3.png", 2},
        {emotions::Killyou, "killyou.png", -2},   {emotions::Killyou_2, "killyou-2.png", -1},
        {emotions::Oops, "oops.png", 0},          {emotions::Pokerface, "pokerface.png", 0},
        {emotions::Pudency, "pudency.png", 1},    {emotions::Sad, "sad.png", -1},
        {emotions::Sleepy, "sleepy.png", 0},      {emotions::Stick, "stick.png", -1},
        {emotions::Sweat, "sweat.png", -1},
    };
    EmotionID id = 0;
    for (const auto& [emotion, textureName, point] : cases) {
        EXPECT_EQ(emotion.getId(), id) << textureName;
        EXPECT_EQ(emotions::getEmotion(id), &emotion) << textureName;
        EXPECT_EQ(emotion.getTextureName(), textureName);
        EXPECT_EQ(emotion.getEmotionPoint(), point) << textureName;
        ++id;
    }
    EXPECT_EQ(emotions::getEmotion(id), nullptr);
}

TEST(EmotionsTest, RandomEmotionOfThePointClampedToTheRange) {
    struct Case {
        signed char point;
        std::set<EmotionID> ids;
    };
    const Case cases[] = {
        {5, {7, 8, 9}},  {2, {7, 8, 9}},  {1, {4, 14}},  {0, {5, 12, 13, 16}},
        {-1, {0, 2, 3, 6, 11, 15, 17, 18}}, {-2, {1, 10}}, {-7, {1, 10}}, {-128, {1, 10}},
    };
    for (const auto& [point, ids] : cases) {
        std::set<EmotionID> drawn;
        for (int draw = 0; draw < 400; ++draw) {
            drawn.insert(emotions::getRandomEmotion(point).getId());
        }
        EXPECT_EQ(drawn, ids) << "point " << int{point};
    }
}

} // namespace
} // namespace dravlon
