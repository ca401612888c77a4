/*
 * Stateless helpers for seat views: they read the stored card back, log unbound layout parts,
 * choose between two avatar boxes, play sounds and float a points label. Null checks let a missing
 * avatar box, points template or audio service pass without effect. Nothing is remembered between
 * calls.
 */
#include "Classes/interfaces/game-scene/nodes/SeatParts.h"

#include <algorithm>
#include <limits>

#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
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
    // Styles count from 0, so BackStyleCount itself is already out of range. The stored value is
    // left as it is, and a bad one is logged again on each call.
    if (style >= CardSprite::BackStyleCount) {
        KX_ASSERTION_LINE(source, "storedBackStyle");
        return 0;
    }
    return style;
}

void reportMissing(std::initializer_list<const void*> members, const char* source) {
    for (const void* member : members) {
        // The log line does not say which member is null; two nulls give two equal lines.
        if (member == nullptr) {
            KX_ASSERTION_LINE(source, "onNodeLoaded");
        }
    }
}

AvatarSprite* avatarBoxFor(engine::thirteen::PointMode mode, AvatarSprite* plain, AvatarSprite* withMoney) {
    return mode == engine::thirteen::PointMode::Casino ? withMoney : plain;
}

void showAvatarBoxFor(engine::thirteen::PointMode mode, AvatarSprite* plain, AvatarSprite* withMoney) {
    const bool casino = mode == engine::thirteen::PointMode::Casino;
    showPart(plain, !casino);
    showPart(withMoney, casino);
}

void playSound(SoundEffect effect) {
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->playSoundEffect(effect);
    }
}

int toInt(long long amount) {
    // Clamping happens in long long, before the cast: 3,000,000,000 becomes 2,147,483,647 instead
    // of wrapping to a negative number.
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
    // The clone starts from its own position plus the offset: (100, 40) with (0, 20) gives (100,
    // 60), in the coordinates of parent.
    label->setPosition(label->getPosition() + offset);
    label->runAnimation(kPointsSeconds, kPointsRise);
    parent->addChild(label);
}

} // namespace dravlon::seatparts
