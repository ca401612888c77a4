#pragma once

#include <string>

namespace dravlon {

// An emotion's index in the registry.
using EmotionID = unsigned;

// One emotion picture that a seat can show: its sprite-frame name and its emotion point, from
// -2 (angry) to 2 (delighted).
class Emotion {
public:
    Emotion(EmotionID id, std::string textureName, signed char emotionPoint);
    Emotion(const Emotion&) = delete;
    Emotion& operator=(const Emotion&) = delete;
    virtual ~Emotion() = default;

    virtual EmotionID getId() const { return id_; }
    virtual std::string getTextureName() const { return textureName_; }
    virtual signed char getEmotionPoint() const { return emotionPoint_; }

private:
    EmotionID id_;
    std::string textureName_;
    signed char emotionPoint_;
};

} // namespace dravlon
