#pragma once

#include <string>

#include "platform/stage/Vec2.h"

namespace stage {
class Node;
class Sprite;
}  // namespace stage

namespace dravlon {

// The emotion pictures that a seat shows when its points change. An emotion is anything with
// `getTextureName`, the sprite-frame name of its picture.
class EmotionUtils {
public:
    template <typename Emotion>
    static stage::Sprite* createEmotionSprite(const Emotion& emotion) {
        return createEmotionSprite(emotion.getTextureName());
    }

    // Adds the emotion's sprite to `node` at the node's origin (`position` is not applied) and
    // removes it after `seconds`. The sprite removes itself, so that stopping the node's actions
    // cannot leave it on the table.
    template <typename Emotion>
    static void showEmotionSprite(const Emotion& emotion, stage::Node* node, const stage::Vec2& position,
                                  float seconds) {
        showEmotionSprite(emotion.getTextureName(), node, position, seconds);
    }

    static stage::Sprite* createEmotionSprite(const std::string& textureName);
    static void showEmotionSprite(const std::string& textureName, stage::Node* node, const stage::Vec2& position,
                                  float seconds);
};

}  // namespace dravlon
