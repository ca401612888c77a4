#include "Classes/interfaces/game-scene/nodes/SeatParts.h"

#include <algorithm>
#include <limits>

#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon::seatparts {
namespace {

constexpr float kPointsSeconds = 3;
constexpr float kPointsRise = 15;

} // namespace

unsigned storedBackStyle(const char* source) {
    const unsigned style = kx::get<data::CardBackStyle>();
    if (style >= CardSprite::BackStyleCount) {
        KX_ASSERTION_LINE(source, "storedBackStyle");
        return 0;
    }
    return style;
}

void playSound(SoundEffect effect) {
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->playSoundEffect(effect);
    }
}

int toInt(long long amount) {
    return static_cast<int>(std::clamp<long long>(amount, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void floatPoints(const PointsLabel* pointsTemplate, stage::Node* parent, int amount, const stage::Vec2& offset) {
    if (amount == 0 || pointsTemplate == nullptr) {
        return;
    }
    auto* label = dynamic_cast<PointsLabel*>(const_cast<PointsLabel*>(pointsTemplate)->clone());
    if (label == nullptr) {
        return;
    }
    label->setVisible(true);
    label->setPoints(amount);
    label->setPosition(label->getPosition() + offset);
    label->runAnimation(kPointsSeconds, kPointsRise);
    parent->addChild(label);
}

} // namespace dravlon::seatparts
