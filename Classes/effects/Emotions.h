#pragma once

#include <string>

#include "Classes/effects/Emotion.h"

namespace dravlon {

// Appends a new emotion to the process-wide registry, with the registry's size as its id.
const Emotion& make_emotion(const std::string& textureName, signed char point);

namespace emotions {

inline constexpr signed char LowestPoint = -2;
inline constexpr signed char HighestPoint = 2;

// The nineteen emotions, registered in this order at program start (ids 0..18).
extern const Emotion& Ahhh;
extern const Emotion& Angry;
extern const Emotion& ChongMat;
extern const Emotion& Cry;
extern const Emotion& Cry_2;
extern const Emotion& Cry_3;
extern const Emotion& GG;
extern const Emotion& Hehe;
extern const Emotion& Hehe_2;
extern const Emotion& Hehe_3;
extern const Emotion& Killyou;
extern const Emotion& Killyou_2;
extern const Emotion& Oops;
extern const Emotion& Pokerface;
extern const Emotion& Pudency;
extern const Emotion& Sad;
extern const Emotion& Sleepy;
extern const Emotion& Stick;
extern const Emotion& Sweat;

// The registry entry with that id; null for an id that no emotion has.
const Emotion* getEmotion(EmotionID id);

// A random emotion whose point is `point` clamped to -2..2.
const Emotion& getRandomEmotion(signed char point);

} // namespace emotions
} // namespace dravlon
