/*
 * Draws one card by turning its state, card and style indexes into a sprite frame name. Changes to
 * any of these end in updateDisplay, which picks the back or the face and rebuilds the highlight,
 * while updateSpriteFrame skips a frame already on show. Styles arrive in two ways: the observer
 * reports a write to the store, and resume reads both stored values. Sprites from getSprite are
 * reused, so a borrower must set the card before turning the sprite face up.
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"

#include <array>
#include <charconv>
#include <new>

#include "Classes/components/StoredData.h"
#include "engine/core/CardDescription.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Color3B.h"
#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace dravlon {
namespace {

// The stored face style is an index into this array, and the array's size is the limit for valid
// styles, so a prefix added here also widens the accepted range.
constexpr std::array<const char*, 2> kFacePrefixes{"big-icon-", "classic-icon-"};
constexpr unsigned kBackStyles = CardSprite::BackStyleCount;

// Accepts a text only if all of it is a number: "7" passes, while "", "-1" and "7a" fail. After
// "7a" `out` already holds 7, so callers must go by the result.
bool readUnsigned(const std::string& text, unsigned& out) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && rest == end;
}

// A stored style beyond the pictures that exist shows the first one, and says so.
unsigned styleInRange(unsigned index, unsigned count, const char* what) {
    if (index < count) {
        return index;
    }
    stage::Log::printf(stage::Log::Warn, "card sprite: stored %s style %u does not exist; the first one is shown", what,
                       index);
    return 0;
}

} // namespace

// Lives for the whole run: the sprites it keeps are never destroyed while the program runs.
kx::Pool<CardSprite>* const CardSprite::s_cardPool_ = new kx::Pool<CardSprite>(&CardSprite::create);

CardSprite* CardSprite::create() {
    return stage::initializedOrNull(new (std::nothrow) CardSprite());
}

CardSprite* CardSprite::getSprite() {
    // A sprite runs its actions and timers under the director it was made under; sprites left
    // from an earlier director (a restarted engine, an earlier test) would stand still.
    stage::ActionManager* current = stage::Director::getInstance()->getActionManager();
    s_cardPool_->discard([current](CardSprite* pooled) { return pooled->getActionManager() != current; });
    CardSprite* sprite = s_cardPool_->pop();
    if (sprite == nullptr) {
        return nullptr;
    }
    // Undoes whatever the last borrower changed. The old card may stay, because the back hides it.
    sprite->setVisible(true);
    sprite->setState(CardState::Back);
    sprite->setScale(1);
    sprite->setRotation(0);
    sprite->setOpacity(255);
    sprite->setLocalZOrder(0);
    sprite->setColor(stage::Color3B::white());
    sprite->setPosition(0, 0);
    return sprite;
}

void CardSprite::recycleSprite(CardSprite* sprite) {
    s_cardPool_->push(sprite, true);
}

// The suit part of the name counts down from 4: in style 1 a suit of order 0 gives
// "classic-icon-", the rank, then "-4.png", and order 3 ends in "-1.png".
std::string CardSprite::faceFrameName(unsigned frontStyle, const engine::core::Card& card) {
    const char* prefix = frontStyle < kFacePrefixes.size() ? kFacePrefixes[frontStyle] : kFacePrefixes[0];
    return std::string(prefix) + engine::getDescription(card.getRank()) + "-" +
           std::to_string(4 - card.getSuit().getOrder()) + ".png";
}

std::string CardSprite::backFrameName(unsigned backStyle) {
    return "card-back-" + std::to_string(backStyle < kBackStyles ? backStyle : 0) + ".png";
}

bool CardSprite::init() {
    if (!stage::Sprite::init()) {
        return false;
    }
    backStyle_ = 0;
    frontStyle_ = 0;
    state_ = CardState::Back;
    card_ = engine::core::Card(0);
    // The sprite owns its observer, so the callback's `this` lives as long as the handler does.
    styleObserver_ = std::make_unique<kx::DataHandler>(kx::DataHandler::LowestPriority);
    styleObserver_->setCallback(kx::DataHandler::SetCallback(
        [this](unsigned dataId, const std::string&, const std::string& value) { onStoredStyleChanged(dataId, value); }));
    // Draws with style 0. The stored styles are not read here but in resume.
    updateDisplay();
    return true;
}

void CardSprite::onStoredStyleChanged(unsigned dataId, const std::string& value) {
    if (dataId != DataId::CardFrontStyle && dataId != DataId::CardBackStyle) {
        return;
    }
    unsigned index = 0;
    // A value that is not a plain number leaves the present style in place.
    if (!readUnsigned(value, index)) {
        return;
    }
    if (dataId == DataId::CardFrontStyle) {
        updateCardFrontStyleIndex(index);
    } else {
        updateCardBackStyleIndex(index);
    }
}

void CardSprite::resume() {
    stage::Sprite::resume();
    // Catches up with the stored styles, since the observer tells only of writes made after it was
    // created.
    updateStyle();
}

void CardSprite::setState(CardState state) {
    if (state_ == state) {
        return;
    }
    state_ = state;
    updateDisplay();
}

void CardSprite::setCard(const engine::core::Card& card) {
    card_ = card;
    updateDisplay();
}

void CardSprite::setSelected(bool selected) {
    // Selection is nothing more than the highlighted state, so deselecting a face-down card turns
    // it face up.
    setState(selected ? CardState::Highlighted : CardState::Normal);
}

CardSprite* CardSprite::clone() const {
    CardSprite* copy = create();
    if (copy != nullptr) {
        // Writes the fields directly to draw once at the end. Styles are not copied; the copy
        // starts at style 0 and reads the stored ones in resume.
        copy->state_ = state_;
        copy->card_ = card_;
        copy->updateDisplay();
    }
    return copy;
}

void CardSprite::updateCardBackStyleIndex(unsigned stored) {
    // The range check comes before the comparison: a stored 12 becomes 0, and a sprite already
    // showing back 0 is not redrawn.
    const unsigned index = styleInRange(stored, kBackStyles, "back");
    if (backStyle_ == index) {
        return;
    }
    backStyle_ = index;
    updateDisplay();
}

void CardSprite::updateCardFrontStyleIndex(unsigned stored) {
    const unsigned index = styleInRange(stored, unsigned(kFacePrefixes.size()), "face");
    if (frontStyle_ == index) {
        return;
    }
    frontStyle_ = index;
    updateDisplay();
}

void CardSprite::updateStyle() {
    updateCardBackStyleIndex(kx::get<data::CardBackStyle>());
    updateCardFrontStyleIndex(kx::get<data::CardFrontStyle>());
}

void CardSprite::updateDisplay() {
    if (state_ == CardState::Back) {
        updateSpriteFrame(backFrameName(backStyle_));
        removeChildByName(HighlightName);
        return;
    }
    updateSpriteFrame(faceFrameName(frontStyle_, card_));
    // Removing the old overlay first keeps a highlighted card that is redrawn from gathering a
    // second one.
    removeChildByName(HighlightName);
    if (state_ == CardState::Highlighted) {
        addHighlight();
    }
}

void CardSprite::addHighlight() {
    stage::Sprite* overlay = stage::Sprite::createWithSpriteFrameName(HighlightFrame);
    if (overlay == nullptr) {
        return;
    }
    overlay->setPositionNormalized({0.5f, 0.5f});
    addChild(overlay, 0, HighlightName);
}

void CardSprite::updateSpriteFrame(const std::string& name) {
    if (name == frameName_) {
        return;
    }
    // A frame the sheets lack is logged by the cache and tried again at the next redraw.
    stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame == nullptr) {
        return;
    }
    // Noted only once the frame is found. After a failure the old picture and old name stay, so
    // the next redraw does not take the missing frame for one on show.
    frameName_ = name;
    setSpriteFrame(frame);
}

} // namespace dravlon
