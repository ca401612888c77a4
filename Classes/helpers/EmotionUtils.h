#pragma once

#include "platform/stage/Vec2.h"

namespace stage {
class Node;
class Sprite;
}  // namespace stage

namespace dravlon {

class Emotion;

// The emotion pictures that a seat shows when its points change.
class EmotionUtils {
public:
    // A sprite of the emotion's sprite frame; null when no such frame is loaded.
    static stage::Sprite* createEmotionSprite(const Emotion& emotion);

    // Adds the emotion's sprite to `node` at the node's origin (`position` is not applied) and
    // removes it after `seconds`. The sprite removes itself, so that stopping the node's actions
    // cannot leave it on the table.
    static void showEmotionSprite(const Emotion& emotion, stage::Node* node, const stage::Vec2& position,
                                  float seconds);
};

}  // namespace dravlon
