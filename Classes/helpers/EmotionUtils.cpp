/*
 * Turns an emotion into a sprite and shows it on a node for a limited time.
 */
#include "Classes/helpers/EmotionUtils.h"

#include "Classes/effects/Emotion.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

stage::Sprite* EmotionUtils::createEmotionSprite(const Emotion& emotion) {
    return stage::Sprite::createWithSpriteFrameName(emotion.getTextureName());
}

void EmotionUtils::showEmotionSprite(const Emotion& emotion, stage::Node* node, const stage::Vec2& /*position*/,
                                     float seconds) {
    // The node is touched only once a sprite exists, and must then not be null. Each call adds a
    // sprite of its own, so a second one shown before the first expires lies over it.
    stage::Sprite* sprite = createEmotionSprite(emotion);
    if (sprite == nullptr) {
        return;
    }
    sprite->setPosition(0, 0);
    node->addChild(sprite);
    sprite->runAction(stage::Sequence::create({stage::DelayTime::create(seconds), stage::RemoveSelf::create()}));
}

}  // namespace dravlon
