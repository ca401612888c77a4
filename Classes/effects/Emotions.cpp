/*
 * Owns the emotions in one process-wide list and looks them up by id or by point. The static
 * initialisers below fill the list through make_emotion, and an emotion's id is its index there,
 * so getEmotion needs no search. Entries are never removed or reordered here, which keeps ids and
 * references valid.
 */
#include "Classes/effects/Emotions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace dravlon {
namespace {

// Made on first use, so that it exists before the first emotion of the static initialisers below.
std::vector<std::unique_ptr<Emotion>>& registry() {
    // Held by pointer, so that growth of the vector moves the pointers and not the emotions; the
    // references handed out by make_emotion stay good.
    static std::vector<std::unique_ptr<Emotion>> emotions;
    return emotions;
}

} // namespace

const Emotion& make_emotion(const std::string& textureName, signed char point) {
    auto& all = registry();
    all.push_back(std::make_unique<Emotion>(static_cast<EmotionID>(all.size()), textureName, point));
    return *all.back();
}

namespace emotions {

// Definitions within one source file are initialised from top to bottom, so the order here sets
// the ids: a line inserted in the middle shifts the ids of those after it.
const Emotion& Ahhh = make_emotion("ahhh.png", -1);
const Emotion& Angry = make_emotion("angry.png", -2);
const Emotion& ChongMat = make_emotion("chongmat.png", -1);
const Emotion& Cry = make_emotion("cry.png", -1);
const Emotion& Cry_2 = make_emotion("cry-2.png", 1);
const Emotion& Cry_3 = make_emotion("cry-3.png", 0);
const Emotion& GG = make_emotion("gg.png", -1);
const Emotion& Hehe = make_emotion("hehe.png", 2);
const Emotion& Hehe_2 = make_emotion("hehe-2.png", 2);
const Emotion& Hehe_3 = make_emotion("hehe-3.png", 2);
const Emotion& Killyou = make_emotion("killyou.png", -2);
const Emotion& Killyou_2 = make_emotion("killyou-2.png", -1);
const Emotion& Oops = make_emotion("oops.png", 0);
const Emotion& Pokerface = make_emotion("pokerface.png", 0);
const Emotion& Pudency = make_emotion("pudency.png", 1);
const Emotion& Sad = make_emotion("sad.png", -1);
const Emotion& Sleepy = make_emotion("sleepy.png", 0);
const Emotion& Stick = make_emotion("stick.png", -1);
const Emotion& Sweat = make_emotion("sweat.png", -1);

const Emotion* getEmotion(EmotionID id) {
    const auto& all = registry();
    return id < all.size() ? all[id].get() : nullptr;
}

// Collects the ids with the wanted point and draws one of them. A point of 5 is clamped to 2 and
// picks among ids 7, 8 and 9. Each point from -2 to 2 needs at least one emotion, otherwise the
// modulo would divide by zero.
const Emotion& getRandomEmotion(signed char point) {
    const signed char wanted = std::clamp(point, LowestPoint, HighestPoint);
    std::vector<EmotionID> matching;
    for (const auto& emotion : registry()) {
        if (emotion->getEmotionPoint() == wanted) {
            matching.push_back(emotion->getId());
        }
    }
    return *registry()[matching[arc4random() % matching.size()]];
}

} // namespace emotions
} // namespace dravlon
