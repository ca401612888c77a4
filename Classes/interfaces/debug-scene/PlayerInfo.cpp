/*
 * Shows one editable hand and reports presses of its two buttons. The hand lives in the card
 * collection node, so reads and changes go straight to it and no second copy is kept here. The
 * loader binds the child nodes through onAssignMember; onNodeLoaded then sets up the collection.
 * What a button press does is left to the callbacks set from outside.
 */
#include "Classes/interfaces/debug-scene/PlayerInfo.h"

#include <new>

#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/ui/Button.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/debug-scene/PlayerInfo";
constexpr float kMaxDelta = 20;
constexpr float kMaxWidth = 300;

} // namespace

PlayerInfo* PlayerInfo::create() {
    return stage::initializedOrNull(new (std::nothrow) PlayerInfo());
}

// A panel without a collection node ignores the call. The check also protects rearrange, which
// dereferences the pointer unchecked.
void PlayerInfo::setCollection(const engine::core::CardCollection& cards, float duration) {
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->setCardCollection(cards);
        rearrange(duration);
    }
}

void PlayerInfo::addCollection(const engine::core::CardCollection& cards, float duration) {
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->addCollection(cards);
        rearrange(duration);
    }
}

void PlayerInfo::removeCollection(const engine::core::CardCollection& cards, float duration) {
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->removeCollection(cards);
        rearrange(duration);
    }
}

// Precondition: cardSpriteCollection_ is not null. The three callers test it first.
void PlayerInfo::rearrange(float duration) {
    cardSpriteCollection_->rearrange(duration, CardSpriteCollection::getDefaultCardComparator(), true);
}

// Without a collection node the result is an empty hand, which a caller cannot tell from a hand
// that has no cards.
engine::core::CardCollection PlayerInfo::getCollection() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getCollection() : engine::core::CardCollection();
}

engine::core::CardCollection PlayerInfo::getSelectedCollection() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getSelectedCardCollection()
                                            : engine::core::CardCollection();
}

void PlayerInfo::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    cardSpriteCollection_->setMaxDelta(kMaxDelta)->setMaxWidth(kMaxWidth)->setTouchEnabled(true);
    // Captures nothing, so the callback does not depend on this panel still existing.
    cardSpriteCollection_->setCardSelectionCallback([](CardSprite* sprite, bool selected) {
        // The move is relative, so a selection and the matching deselection cancel out: a card at
        // height 100 goes to 115 and back to 100. A second call with the same flag would shift the
        // card further.
        sprite->runAction(stage::MoveBy::create(LiftSeconds, stage::Vec2(0, selected ? SelectedLift : -SelectedLift)));
    });
}

bool PlayerInfo::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("addButton_", addButton_)
        .bind("removeButton_", removeButton_)
        .bind("cardSpriteCollection_", cardSpriteCollection_)
        .isHandled();
}

designer::MenuHandler PlayerInfo::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("PlayerInfo::onAddButtonPressed",
              [this](stage::Ref*) {
                  // Calling an empty std::function throws, so a button without a callback does
                  // nothing instead.
                  if (addCallback_) addCallback_();
              })
        .bind("PlayerInfo::onRemoveButtonPressed",
              [this](stage::Ref*) {
                  if (removeCallback_) removeCallback_();
              })
        .getSelector();
}

designer::ControlHandler PlayerInfo::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
