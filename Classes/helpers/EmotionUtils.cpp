#include "Classes/helpers/EmotionUtils.h"

#include "platform/stage/DelayTime.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

stage::Sprite* EmotionUtils::createEmotionSprite(const std::string& textureName) {
    return stage::Sprite::createWithSpriteFrameName(textureName);
}

void EmotionUtils::showEmotionSprite(const std::string& textureName, stage::Node* node,
                                     const stage::Vec2& /*position*/, float seconds) {
    stage::Sprite* sprite = createEmotionSprite(textureName);
    if (sprite == nullptr) {
        return;
    }
    sprite->setPosition(0, 0);
    node->addChild(sprite);
    sprite->runAction(stage::Sequence::create({stage::DelayTime::create(seconds), stage::RemoveSelf::create()}));
}

}  // namespace dravlon
