/*
 * Keeps the id, name and point fixed at construction; the name is moved in, not copied again.
 */
#include "Classes/effects/Emotion.h"

#include <utility>

namespace dravlon {

Emotion::Emotion(EmotionID id, std::string textureName, signed char emotionPoint)
    : id_(id), textureName_(std::move(textureName)), emotionPoint_(emotionPoint) {}

} // namespace dravlon
