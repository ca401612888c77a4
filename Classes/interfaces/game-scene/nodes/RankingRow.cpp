/*
 * Shows one seat's name, total and points of the current deal, and marks the user's own seat with
 * a background. Once registerEvents has been called, a points change for this seat or a restored
 * state leads to updatePoints, which writes both numbers and can make them pulse. The totals come
 * from the controller and the deal's points from the event or state, and the two are added here.
 * Labels come from the layout, and methods that write to them skip those that are null.
 */
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"

#include <cmath>
#include <new>
#include <sstream>

#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/StoredData.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXSequence.h"
#include "platform/stage/Ease.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {
namespace {

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/RankingRow";
constexpr int kUserSeat = 0;

// Toward zero, and saturated, so that no float is out of range for the cast.
long long toWholeNumber(float value) {
    // The limit lies just below the largest long long, about 9.22e18, so a value inside it
    // converts without overflow.
    constexpr double limit = 9.0e18;
    const double truncated = std::trunc(static_cast<double>(value));
    // NaN needs its own test, since it would fail both comparisons below and reach the cast.
    if (std::isnan(truncated)) {
        return 0;
    }
    if (truncated >= limit) {
        return static_cast<long long>(limit);
    }
    if (truncated <= -limit) {
        return static_cast<long long>(-limit);
    }
    return static_cast<long long>(truncated);
}

} // namespace

RankingRow* RankingRow::create() {
    return stage::initializedOrNull(new (std::nothrow) RankingRow());
}

bool RankingRow::init() {
    if (!Node::init()) {
        return false;
    }
    registered_ = false;
    return true;
}

// The index must be stored first, because updateBackground reads it back to decide whether this is
// the user's row.
void RankingRow::setPlayerIndex(int seat) {
    PlayerIndexProtocol::setPlayerIndex(seat);
    updateBackground();
}

void RankingRow::updateBackground() {
    if (backgroundSprite_ != nullptr) {
        backgroundSprite_->setVisible(getPlayerIndex() == kUserSeat);
    }
}

void RankingRow::setProfile(const PlayerProfile& profile) {
    PlayerProtocol::setProfile(profile);
    if (nameLabel_ != nullptr) {
        // A profile with an empty name is shown under the key for the player's own name, whichever
        // seat the row has.
        nameLabel_->setKey(profile.getName().empty() ? "player_name_me" : getMultilingualNameKey(profile));
    }
}

// The sign is chosen by the whole part, but the number is printed with its fraction: 5 gives "+5",
// 0.5 gives "±0.5", and -3 gives "-3", whose minus comes from the stream itself.
std::string RankingRow::formatChangedPoints(float points) {
    std::ostringstream text;
    if (toWholeNumber(points) >= 1) {
        text << '+';
    } else if (!(points < 0)) {
        text << "±";
    }
    text << points;
    return text.str();
}

// Expects a total that already includes the deal's points.
void RankingRow::updatePoints(float total, float dealPoints, bool highlight) {
    // For the user's seat with the star set, the deal counts double on display. A stored total of
    // 10 and a deal of 5 arrive as 15 and 5, and show as 20 and "+10". The total must grow before
    // the deal's points are doubled, or they would be added three times in all.
    if (getPlayerIndex() == kUserSeat && kx::get<data::LuckyStar>()) {
        total += dealPoints;
        dealPoints *= 2;
    }
    if (totalPointsLabel_ != nullptr) {
        totalPointsLabel_->setString(std::to_string(toWholeNumber(total)));
    }
    if (changedPointsLabel_ != nullptr) {
        changedPointsLabel_->setString(formatChangedPoints(dealPoints));
    }
    if (highlight) {
        this->highlight(totalPointsLabel_);
        this->highlight(changedPointsLabel_);
    }
}

void RankingRow::highlight(stage::Node* label) const {
    if (label == nullptr) {
        return;
    }
    // A pulse still running is dropped, so two never scale the label at once. The new one starts
    // from the current scale and still ends at 1, so repeated highlights don't leave the label
    // enlarged.
    label->stopAllActions();
    label->runAction(kx::Sequence::create()
                         ->then(stage::EaseIn::create(stage::ScaleTo::create(HighlightUpDuration, HighlightScale),
                                                      HighlightEaseRate))
                         ->then(stage::EaseIn::create(stage::ScaleTo::create(HighlightDownDuration, 1), HighlightEaseRate)));
}

void RankingRow::resetPoints() { updatePoints(0, 0, false); }

// Clears only the deal's change and leaves the total on show, unlike resetPoints.
void RankingRow::flushPoints() {
    if (changedPointsLabel_ != nullptr) {
        changedPointsLabel_->setString("±0");
    }
}

void RankingRow::registerEvents() {
    // Registering twice would answer every event twice.
    getListeners().clear();
    registered_ = true;
    getListeners().addListener<engine::thirteen::StateRestoredListener>(
        [this](const engine::thirteen::State& state) { onStateRestored(state); }, 0);
    getListeners().addListener<engine::thirteen::PointsChangedListener>(
        [this](unsigned seat, float points, float, const engine::thirteen::State&) { onPointsChanged(seat, points); }, 0);
}

void RankingRow::unregisterEvents() {
    registered_ = false;
    getListeners().clear();
}

// Entering the scene registers nothing: the row follows events only after a call to
// registerEvents, and needs another one after it has left the scene.
void RankingRow::onEnter() { Node::onEnter(); }

void RankingRow::onExit() {
    Node::onExit();
    if (registered_) {
        unregisterEvents();
    }
}

// A negative index means no seat; testing it before the cast keeps it from turning into a large
// unsigned number.
bool RankingRow::isOwnSeat(unsigned seat) const {
    const int own = getPlayerIndex();
    return own >= 0 && static_cast<unsigned>(own) == seat;
}

// The table always installs the game's controller; without it the totals count as none.
float RankingRow::getSeatTotal() const {
    const int seat = getPlayerIndex();
    const auto* controller = dynamic_cast<const engine::thirteen::ThirteenController*>(getControllerManager().getController());
    if (controller == nullptr) {
        KX_ASSERTION_LINE(kSource, "getSeatTotal");
        return 0;
    }
    // The size check guards the index, so a row without a seat counts a total of zero.
    if (seat < 0 || static_cast<unsigned>(seat) >= controller->getTotalPoints().size()) {
        return 0;
    }
    return controller->getTotalPoints()[static_cast<unsigned>(seat)];
}

// The event reaches the rows of all seats, so a row picks out its own. Adding the stored total is
// right only while that total does not yet hold the current deal.
void RankingRow::onPointsChanged(unsigned seat, float points) {
    if (isOwnSeat(seat)) {
        updatePoints(points + getSeatTotal(), points, true);
    }
}

void RankingRow::onStateRestored(const engine::thirteen::State& state) {
    // Resetting first leaves "0" and "±0" on a row whose seat the restored state does not have,
    // instead of numbers from the earlier state.
    resetPoints();
    const int seat = getPlayerIndex();
    if (seat < 0 || static_cast<unsigned>(seat) >= state.getPlayerCount()) {
        return;
    }
    const float points = state.getPoints(static_cast<unsigned>(seat));
    updatePoints(points + getSeatTotal(), points, true);
}

bool RankingRow::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    // Members meant for another target are declined; for this row, the binding matches the
    // layout's name to a field.
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("nameLabel_", nameLabel_)
        .bind("totalPointsLabel_", totalPointsLabel_)
        .bind("changedPointsLabel_", changedPointsLabel_)
        .bind("backgroundSprite_", backgroundSprite_)
        .isHandled();
}

void RankingRow::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // A part the file does not hold at all was never offered to the binder.
    for (const void* part : {static_cast<const void*>(nameLabel_), static_cast<const void*>(totalPointsLabel_),
                             static_cast<const void*>(changedPointsLabel_), static_cast<const void*>(backgroundSprite_)}) {
        if (part == nullptr) {
            KX_ASSERTION_LINE(kSource, "onNodeLoaded");
        }
    }
    // The seat may have been set before the sprite was bound, when the update had nothing to show
    // or hide, so it is repeated here.
    updateBackground();
}

} // namespace dravlon
