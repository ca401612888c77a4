/*
 * Runs the user's own seat at the table: it turns taps and drags on the hand into selections and
 * reorderings, button presses into plays and passes, and engine events into what the seat shows.
 * Engine events and the player's own moves meet in `myTurn_`, which events set and which
 * `takeTurn` uses up before a move is sent. Every change of selection goes through `selectCard` or
 * `unselectCard`, which refresh the Play button. The event handlers work once `registerEvents` has
 * run and until `onExit`. In a demo game the same handlers also drive the tutorial manager.
 */
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <random>

#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/effects/Emotions.h"
#include "Classes/helpers/EmotionUtils.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "Classes/interfaces/game-scene/nodes/SeatParts.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/Generator.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/stage/Blink.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Ease.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/MoveBy.h"
#include "platform/stage/RemoveSelf.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/RotateTo.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/Spawn.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using engine::thirteen::Action;
using engine::thirteen::Checker;
using engine::thirteen::PointMode;

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/UserPlayer";
// `show` starts the seat this far below the bottom edge and moves it up by the same distance, so
// it comes to rest at y = 0: -50 + 50.
constexpr float kShowRise = 50;
constexpr float kShowSeconds = 0.1f;
constexpr float kElasticPeriod = 1;
constexpr float kPointsShift = 20;
constexpr float kArrowLift = 30;
constexpr float kArrowScale = 0.4f;
constexpr float kArrowFlipSeconds = 0.5f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kRockAngle = 5;
constexpr float kRockSeconds = 0.3f;
constexpr float kBlinkDelay = 1;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinkTimes = 3;
constexpr float kDragStepSeconds = 0.01f;
constexpr float kDragHitShare = 0.4f;
constexpr unsigned kFullHand = 13;
// The test is a strict "less than", so a rival with 3 cards counts as almost out and one with 4
// does not.
constexpr unsigned kAlmostOut = 4;
// Lowest length, inclusive, at which a sequence led by seat 0 sets the long straight flag in
// `onCardsPlayed`.
constexpr unsigned kLongSequence = 7;
constexpr signed char kCrossPoint = -2;

// The cards of the hand's four of a kinds and double sequences.
CardCollection specialCombinationCards(const CardCollection& hand) {
    // Both searches add to one collection, so a card that belongs to a four of a kind and to a
    // double sequence is simply in the result. An empty result means the hand has neither, which
    // is what the indicator tests.
    CardCollection cards;
    const engine::thirteen::Generator generator(hand);
    generator.findFoaks([&](const CardCollection& set) { cards = cards | set; }, engine::thirteen::find_optimized_tag{});
    generator.findDoubleSequences([&](const CardCollection& set) { cards = cards | set; },
                                  engine::thirteen::getDefaultDoubleSequencePredicate(),
                                  engine::thirteen::find_optimized_tag{});
    return cards;
}

// Looks only at the shape of the move, not at what it has to beat; the caller must pass moves
// already known to be legal.
bool isBombMove(const CardCollection& cards) {
    return Checker::isDoubleSequence(cards) || Checker::isFourOfAKind(cards);
}

// Whether the move is one that the automatic selection takes against that set to beat.
bool chops(const CardCollection& move, const CardCollection& winning) {
    // The shapes of the move are worked out once, as the branches below combine them by the set on
    // the table. For example, three pairs in a row (6 cards) take a single two but not a pair of
    // twos, which needs a four of a kind or four pairs in a row (8 cards).
    const bool doubleSequence = Checker::isDoubleSequence(move);
    const bool foak = Checker::isFourOfAKind(move);
    const bool longDoubleSequence = doubleSequence && move.size() == 8;
    // Twos are tested first and this branch returns in every case, so three twos, being neither
    // single nor pair, end in false here and don't reach the tests below.
    if (Checker::isTwos(winning)) {
        if (Checker::isSingle(winning)) {
            return doubleSequence || foak;
        }
        if (Checker::isPair(winning)) {
            return foak || longDoubleSequence;
        }
        return false;
    }
    // Between equal shapes rank decides, through `isGreaterThan`; the 8 card double sequence wins
    // by its shape alone.
    if (Checker::isFourOfAKind(winning)) {
        return (foak && Checker::isGreaterThan(move, winning)) || longDoubleSequence;
    }
    if (Checker::isDoubleSequence(winning) && winning.size() == 6) {
        return (doubleSequence && move.size() == 6 && Checker::isGreaterThan(move, winning)) || longDoubleSequence ||
               foak;
    }
    // Against 8 cards only a greater double sequence of the same length is taken, so a four of a
    // kind that beats 6 cards is refused here.
    if (Checker::isDoubleSequence(winning) && winning.size() == 8) {
        return longDoubleSequence && Checker::isGreaterThan(move, winning);
    }
    return false;
}

// The two endless actions of the lucky star and the indicator: a swell and a rocking.
void runEndlessActions(stage::Node* node) {
    // Clears the earlier pair first, because callers may run this again on a node that is already
    // moving, and the endless actions would otherwise pile up.
    node->stopAllActionsByTag(UserPlayer::EndlessActionTag);
    // One swell goes from 1 to 1.1 and back in a second. It changes only the scale and the rocking
    // only the rotation, so the two can run side by side with different periods.
    stage::Action* swell = stage::RepeatForever::create(stage::Sequence::create(
        {stage::ScaleTo::create(kSwellSeconds, kSwellScale), stage::ScaleTo::create(kSwellSeconds, 1)}));
    stage::Action* rock = stage::RepeatForever::create(stage::Sequence::create(
        {stage::RotateTo::create(kRockSeconds, kRockAngle), stage::RotateTo::create(kRockSeconds, -kRockAngle)}));
    // Both actions carry the same tag, so that one `stopAllActionsByTag` call ends the pair.
    swell->setTag(UserPlayer::EndlessActionTag);
    rock->setTag(UserPlayer::EndlessActionTag);
    node->runAction(swell);
    node->runAction(rock);
}

// An action can be stopped halfway through, so scale and rotation are put back by hand; otherwise
// the node could stay at, say, 1.07 and tilted.
void stopEndlessActions(stage::Node* node) {
    node->stopAllActionsByTag(UserPlayer::EndlessActionTag);
    node->setScale(1);
    node->setRotation(0);
}

// A node's position is in its parent's space, so the parent does the conversion; a node without a
// parent has its position returned as it is.
stage::Vec2 worldPositionOf(const stage::Node* node) {
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

} // namespace

UserPlayer* UserPlayer::create(PointMode mode) {
    return stage::initializedOrNull(new (std::nothrow) UserPlayer(),
                                    [mode](UserPlayer* player) { return player->initWithParams(mode); });
}

// The tutorial forgets the seat as it goes (the `TutorialSeat` base).
UserPlayer::~UserPlayer() = default;

// The point mode has to be set here, before the layout is loaded, since `onNodeLoaded` picks the
// avatar box by it. The touch listener is made last, once the base widget has initialised.
bool UserPlayer::initWithParams(PointMode mode) {
    if (!stage::ui::Widget::init()) {
        return false;
    }
    languageObserver_ = std::make_unique<kx::DataHandler>(kx::DataHandler::LowestPriority);
    // The callback captures `this`, so the player owns the observer and holds it in a `unique_ptr`
    // instead of leaving it to outlive the seat.
    languageObserver_->setCallback(kx::DataHandler::SetCallback(
        [this](unsigned dataId, const std::string&, const std::string& value) {
            if (dataId == DataId::Language) {
                // The value arrives as text: "0" gives Vietnamese and anything else, an empty text
                // included, gives English.
                updateActionButton(value == "0" ? Language::Vietnamese : Language::English);
            }
        }));
    setPositionType(PositionType::Percent);
    setPositionPercent(stage::Vec2(0.5f, 0));
    setPlayerIndex(0);
    setRegistered(false);
    setPointMode(mode);
    // True means touches select cards; false means they drag cards to new places in the row.
    // `onAutoArrangeButtonPressed` flips it.
    selectMode_ = true;
    sortStep_ = 0;
    createTouchListener();
    return true;
}

void UserPlayer::createTouchListener() {
    touchListener_ = stage::EventListenerTouchOneByOne::create();
    // Touches are left unswallowed, so taking part in a touch here doesn't keep it from other
    // listeners.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](stage::Touch* touch, stage::Event*) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](stage::Touch* touch, stage::Event*) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](stage::Touch*, stage::Event*) { onTouchEnded(); };
    // A cancelled touch needs the same tidying as a finished one, or a drag cut short would leave
    // its ghost on screen and the real card invisible.
    touchListener_->onTouchCancelled = [this](stage::Touch*, stage::Event*) { onTouchEnded(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// The listener is switched off at game over and on again by the next deal, so this tells whether
// the hand currently reacts.
bool UserPlayer::isTouchEnabled() const {
    return touchListener_ != nullptr && touchListener_->isEnabled();
}

// Answers only for its own layout; false for another target leaves the member to other owners. The
// strings are the names the layout uses, so renaming a field here must not change its string
// unless the layout changes too.
bool UserPlayer::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != static_cast<stage::Ref*>(this)) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("arrangeButton_", arrangeButton_)
        .bind("playButton_", playButton_)
        .bind("passButton_", passButton_)
        .bind("cardSpriteCollection_", cardSpriteCollection_)
        .bind("avatarSprite_", avatarSprite_)
        .bind("moneyAvatarSprite_", moneyAvatarSprite_)
        .bind("pointsLabel_", pointsLabel_)
        .bind("emotionContainer_", emotionContainer_)
        .bind("handSprite_", handSprite_)
        .bind("specialCombinationIndicator_", specialCombinationIndicator_)
        .bind("luckyStar_", luckyStar_)
        .isHandled();
}

// An empty handler for a foreign target or, as with the members, a name looked up by the exact
// string the layout holds.
designer::MenuHandler UserPlayer::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != static_cast<stage::Ref*>(this)) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("UserPlayer::onPlayButtonPressed", [this](stage::Ref*) { onPlayButtonPressed(); })
        .bind("UserPlayer::onPassButtonPressed", [this](stage::Ref*) { onPassButtonPressed(); })
        .bind("UserPlayer::onAutoArrangeButtonPressed", [this](stage::Ref*) { onAutoArrangeButtonPressed(); })
        .getSelector();
}

// Runs with the members already assigned. A part missing from the layout is reported and stays
// null, which is why the methods that use these parts test them first.
void UserPlayer::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    seatparts::reportMissing({arrangeButton_, playButton_, passButton_, cardSpriteCollection_, avatarSprite_,
                              moneyAvatarSprite_, pointsLabel_, emotionContainer_, handSprite_,
                              specialCombinationIndicator_, luckyStar_}, kSource);
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->setMaxWidth(HandWidth);
        cardSpriteCollection_->setMaxDelta(HandStep);
    }
    seatparts::showPart(pointsLabel_, false);
    seatparts::showAvatarBoxFor(getPointMode(), avatarSprite_, moneyAvatarSprite_);
    seatparts::showPart(handSprite_, false);
    if (arrangeButton_ != nullptr && arrangeButton_->getTitleRenderer() != nullptr) {
        arrangeButton_->getTitleRenderer()->setMaxLineWidth(ArrangeTitleWidth);
        arrangeButton_->getTitleRenderer()->setHorizontalAlignment(stage::TextHAlignment::Center);
    }
    // The observer set up in `initWithParams` deals with language changes; this call gives the
    // freshly loaded buttons the language stored now.
    updateActionButton(kx::get<data::Language>());
}

void UserPlayer::updateActionButton(Language language) {
    const bool english = language != Language::Vietnamese;
    if (passButton_ != nullptr) {
        passButton_->loadTextureNormal(english ? "btn-pass-en.png" : "btn-pass-vi.png",
                                       stage::ui::Widget::TextureResType::Plist);
    }
    if (playButton_ != nullptr) {
        playButton_->loadTextureNormal(english ? "btn-play-en.png" : "btn-play-vi.png",
                                       stage::ui::Widget::TextureResType::Plist);
    }
}

// Only a demo game hands the seat to the tutorial manager; the base destructor takes it back.
void UserPlayer::onEnter() {
    stage::ui::Widget::onEnter();
    if (isDemoGame()) {
        TutorialManager::getInstance()->setUserPlayer(this);
    }
}

// The waiting timer and the event listeners hold lambdas that capture `this`, so both are taken
// down when the seat leaves the scene. `onEnter` doesn't register the events again.
void UserPlayer::onExit() {
    stage::ui::Widget::onExit();
    stopEffectWaitingTooLong();
    unregisterEvents();
}

bool UserPlayer::isDemoGame() const {
    return kx::get<data::DemoGame>();
}

void UserPlayer::onPlayButtonPressed() {
    playSelectedCardSprites();
}

// The click sounds for any press, but the pass goes out only if the turn was still unused.
void UserPlayer::onPassButtonPressed() {
    seatparts::playSound(SoundEffect::ButtonClick);
    if (takeTurn()) {
        pass();
    }
}

// Hands out the turn once: the first caller gets true and clears the flag, so a quick second
// press, or a pass straight after a play, gets false and sends nothing. The flag comes back with
// the next turn, round or restored state.
bool UserPlayer::takeTurn() {
    if (!myTurn_) {
        return false;
    }
    myTurn_ = false;
    return true;
}

// The selection is dropped on each switch, so that no lifted card is carried from selecting into
// dragging or back.
void UserPlayer::onAutoArrangeButtonPressed() {
    selectMode_ = !selectMode_;
    unselectAll();
}

void UserPlayer::unselectAll() {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    // Walks over a copy of the sprite list, so the loop doesn't depend on the collection's own
    // vector staying as it is. Cards not selected are skipped inside `unselectCard`.
    for (CardSprite* sprite : std::vector<CardSprite*>(cardSpriteCollection_->getCardSprites())) {
        unselectCard(sprite, SelectSeconds, SelectLift);
    }
}

// Steps through three orders in a ring. Since the step starts at 0, the first call sorts by 1, the
// second by 2 and the third by 0. Selected cards are lowered before the row is put in order.
void UserPlayer::sortCards() {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    unselectAll();
    sortStep_ = (sortStep_ + 1) % 3;
    cardSpriteCollection_->sort(static_cast<SortOrder>(sortStep_));
}

void UserPlayer::playSelectedCardSprites() {
    const std::vector<CardSprite*> selected = getSelectedCardSprites();
    if (!selected.empty()) {
        playCardSprites(selected);
    }
}

// Checks the cards, takes the turn, sends the play and then removes the sprites, in that order.
// The check comes first so that a refused set leaves the turn unspent and the player can choose
// again.
void UserPlayer::playCardSprites(const std::vector<CardSprite*>& sprites) {
    CardCollection cards;
    for (const CardSprite* sprite : sprites) {
        cards.insert(sprite->getCard());
    }
    if (!verify(cards)) {
        KX_ASSERTION_LINE(kSource, "playCardSprites");
        return;
    }
    // Past this point the turn is used up; a repeated press stops here, before `play`.
    if (!takeTurn()) {
        return;
    }
    play(cards);
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    for (const CardSprite* sprite : sprites) {
        cardSpriteCollection_->removeCard(sprite->getCard());
    }
    cardSpriteCollection_->rearrange(0.5f, CardSpriteCollection::getDefaultCardComparator(), true);
}

// Does nothing for a card already selected, which keeps a second call from lifting it twice. With
// a duration of 0 the card is marked as selected but isn't moved.
void UserPlayer::selectCard(CardSprite* sprite, float duration, float lift) {
    if (sprite->isSelected()) {
        return;
    }
    // The flag must change before the refresh, because `getSelectedCardCollection` is read again
    // to decide whether Play is enabled.
    sprite->setSelected(true);
    updatePlayingState(myTurn_, getSelectedCardCollection());
    if (duration > 0) {
        sprite->runAction(stage::MoveBy::create(duration, stage::Vec2(0, lift)));
    }
}

// Mirror of `selectCard`: the movement is relative, so the lift given here must equal the one used
// for selecting, or the card ends above or below its row.
void UserPlayer::unselectCard(CardSprite* sprite, float duration, float lift) {
    if (!sprite->isSelected()) {
        return;
    }
    sprite->setSelected(false);
    updatePlayingState(myTurn_, getSelectedCardCollection());
    if (duration > 0) {
        sprite->runAction(stage::MoveBy::create(duration, stage::Vec2(0, -lift)));
    }
}

void UserPlayer::setCardSelected(CardSprite* sprite, bool selected, float duration, float lift) {
    selected ? selectCard(sprite, duration, lift) : unselectCard(sprite, duration, lift);
}

void UserPlayer::toggle(CardSprite* sprite) {
    setCardSelected(sprite, !sprite->isSelected(), SelectSeconds, SelectLift);
}

std::vector<CardSprite*> UserPlayer::getSelectedCardSprites() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getSelectedCardSprites()
                                            : std::vector<CardSprite*>();
}

CardCollection UserPlayer::getSelectedCardCollection() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getSelectedCardCollection() : CardCollection();
}

// Returns a reference, so a missing collection is answered with a static empty vector that stays
// valid after the call; callers can loop without a null test.
const std::vector<CardSprite*>& UserPlayer::getHandCardSprites() const {
    static const std::vector<CardSprite*> none;
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getCardSprites() : none;
}

stage::ui::Widget* UserPlayer::getPlayButton() const {
    return playButton_;
}

// Completes the player's selection to the first possible move that holds all of it. If a 7 is
// selected and the first such move is a pair of sevens, the second 7 rises as well. Returns false,
// changing nothing, when no move contains the selection; the order of `getPossibleMoves` decides
// between several.
bool UserPlayer::quickSelect() {
    const CardCollection selected = getSelectedCardCollection();
    for (const Action& move : getPossibleMoves()) {
        const CardCollection cards = move.getCollection();
        if (!cards.contains(selected)) {
            continue;
        }
        for (CardSprite* sprite : getHandCardSprites()) {
            if (cards.contains(sprite->getCard())) {
                selectCard(sprite, SelectSeconds, SelectLift);
            }
        }
        return true;
    }
    return false;
}

// Raises the cards of the first move that `chops` accepts against the set on the table, and leaves
// the selection alone if there is none. The cards are only selected; playing them is still up to
// the user.
void UserPlayer::selectAutomaticChop(const CardCollection& winning) {
    const std::vector<Action> moves = getPossibleMoves();
    // With one move or none there is nothing to choose between.
    if (moves.size() <= 1) {
        return;
    }
    for (const Action& move : moves) {
        const CardCollection cards = move.getCollection();
        // An empty collection has no cards to select, so it is skipped before its shape is
        // examined.
        if (cards.isEmpty() || !chops(cards, winning)) {
            continue;
        }
        for (CardSprite* sprite : getHandCardSprites()) {
            if (cards.contains(sprite->getCard())) {
                selectCard(sprite, SelectSeconds, SelectLift);
            }
        }
        return;
    }
}

// The new cards go in first and are then placed with a duration of 0, unlike the half second used
// after a play.
void UserPlayer::updateCardSpriteCollection(const CardCollection& hand) {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    cardSpriteCollection_->setCardCollection(hand);
    cardSpriteCollection_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
}

AvatarSprite* UserPlayer::getAvatarBox() const {
    return seatparts::avatarBoxFor(getPointMode(), avatarSprite_, moneyAvatarSprite_);
}

// Shows Play only on the user's turn and enables it only while the selection passes `verify`, so
// it is visible but dim with nothing selected. The turn is a parameter because some callers show a
// state other than `myTurn_` alone.
void UserPlayer::updatePlayingState(bool myTurn, const CardCollection& selected) {
    if (playButton_ != nullptr) {
        playButton_->setVisible(myTurn);
        const bool playable = myTurn && !selected.isEmpty() && verify(selected);
        playButton_->setEnabled(playable);
        playButton_->setBright(playable);
    }
    // Both avatar boxes get the border, whichever of them the point mode shows.
    for (AvatarSprite* box : {avatarSprite_, moneyAvatarSprite_}) {
        if (box != nullptr) {
            myTurn ? box->showBorder() : box->hideBorder();
        }
    }
}

// Brings Play, Pass and the arrow in line with `myTurn_`; the handlers must set the flag before
// calling this.
void UserPlayer::updateTurnControls() {
    updatePlayingState(myTurn_, getSelectedCardCollection());
    seatparts::showPart(passButton_, myTurn_);
    updateActionIndicator(myTurn_);
}

void UserPlayer::show() {
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    // The start is below the edge and the rise is relative to it, so each call sets the position
    // anew instead of adding another 50 to the last one.
    setPosition(stage::Vec2(window.width / 2, -kShowRise));
    stage::FiniteTimeAction* wave = stage::CallFunc::create([this] {
        if (cardSpriteCollection_ != nullptr) {
            cardSpriteCollection_->playWavingAnimation();
        }
    });
    // The wave is the second step of the sequence, so the cards start waving once the seat has
    // come up.
    runAction(stage::Sequence::create(
        {stage::EaseElasticOut::create(stage::MoveBy::create(kShowSeconds, stage::Vec2(0, kShowRise)), kElasticPeriod),
         wave}));
    setVisible(true);
    updateLuckyStar(kx::get<data::LuckyStar>());
}

void UserPlayer::hide() {
    setVisible(false);
}

// An unarmed star is hidden and its actions stopped, so that it starts from normal size and angle
// when it is armed again.
void UserPlayer::updateLuckyStar(bool armed) {
    if (luckyStar_ == nullptr) {
        return;
    }
    luckyStar_->setVisible(armed);
    if (armed) {
        runEndlessActions(luckyStar_);
    } else {
        stopEndlessActions(luckyStar_);
    }
}

void UserPlayer::setProfile(const PlayerProfile& profile) {
    PlayerProtocol::setProfile(profile);
    for (AvatarSprite* box : {avatarSprite_, moneyAvatarSprite_}) {
        if (box != nullptr) {
            box->setProfile(profile);
        }
    }
}

// Unlike the profile, the money goes only to the box that matches the point mode.
void UserPlayer::setMoney(long long money) {
    if (AvatarSprite* box = getAvatarBox()) {
        box->setMoney(money);
    }
}

// The index is raised to at least 0 before the cast, since -1 as unsigned would become a huge
// number. An unset seat therefore reads entry 0.
void UserPlayer::showStoredMoney() {
    setMoney(kx::get<data::Money>(static_cast<unsigned>(std::max(0, getPlayerIndex()))));
}

void UserPlayer::showChangedPoints(int amount) {
    seatparts::floatPoints(pointsLabel_, this, amount, stage::Vec2(kPointsShift, 0));
}

// The anchor is a share of the size, so it is scaled to a local point first: an anchor of (0.5, 0)
// on a width of 800 gives (400, 0), which is then converted to world space.
stage::Vec2 UserPlayer::getDealingPosition() const {
    return convertToWorldSpace(stage::Vec2(getAnchorPoint().x * getContentSize().width,
                                           getAnchorPoint().y * getContentSize().height));
}

void UserPlayer::onDealingCardStarted() {
    seatparts::showPart(handSprite_, false);
}

// Points the arrow at the button the user most likely needs. A single legal move is taken to be
// the pass, as in `onTurnStarted`, so the arrow stands over Pass; with more moves it stands over
// Play.
void UserPlayer::updateActionIndicator(bool show) {
    if (!show) {
        seatparts::showPart(actionIndicator_, false);
        return;
    }
    stage::ui::Button* target = getLegalMoves().size() == 1 ? passButton_ : playButton_;
    if (target == nullptr) {
        return;
    }
    // The arrow is made on first use and kept. Its endless action is started just here, so later
    // calls only move and show it.
    if (actionIndicator_ == nullptr) {
        actionIndicator_ = stage::Sprite::createWithSpriteFrameName(ArrowFrame);
        if (actionIndicator_ == nullptr) {
            return;
        }
        actionIndicator_->setScale(kArrowScale);
        // Running the horizontal scale from 0.4 to -0.4 and back makes the arrow seem to spin
        // about its upright axis, one turn a second.
        actionIndicator_->runAction(stage::RepeatForever::create(
            stage::Sequence::create({stage::ScaleTo::create(kArrowFlipSeconds, -kArrowScale, kArrowScale),
                                     stage::ScaleTo::create(kArrowFlipSeconds, kArrowScale, kArrowScale)})));
        addChild(actionIndicator_);
    }
    // The button may have a different parent, so its position goes through world space into the
    // seat's own space before the lift is added.
    actionIndicator_->setPosition(convertToNodeSpace(worldPositionOf(target)) + stage::Vec2(0, kArrowLift));
    actionIndicator_->setVisible(true);
}

// Sets only whether the indicator is seen; its movement is handled by the next two methods.
void UserPlayer::updateSpecialCombinationIndicator(const CardCollection& hand) {
    seatparts::showPart(specialCombinationIndicator_, !specialCombinationCards(hand).isEmpty());
}

// Animates the indicator when a legal answer to the table is a four of a kind or a double
// sequence. A hidden indicator is left alone, so its visibility must have been set from the hand
// beforehand.
void UserPlayer::updateSpecialCombinationIndicatorAnimation(const CardCollection& hand, const CardCollection& winning) {
    if (specialCombinationIndicator_ == nullptr || !specialCombinationIndicator_->isVisible()) {
        return;
    }
    bool canChop = false;
    // The generator is given the set to beat, so only moves legal against it reach the callback;
    // one bomb among them is enough and later moves can't reset the flag.
    engine::thirteen::Generator(hand, winning)
        .findLegalMoves([&](const CardCollection& move) { canChop = canChop || isBombMove(move); },
                        engine::thirteen::find_optimized_tag{});
    if (canChop) {
        runEndlessActions(specialCombinationIndicator_);
    } else {
        stopEndlessActions(specialCombinationIndicator_);
    }
}

void UserPlayer::stopSpecialCombinationIndicatorAnimation() {
    if (specialCombinationIndicator_ != nullptr) {
        stopEndlessActions(specialCombinationIndicator_);
    }
}

// Needs the hand's sprites in place, so callers fill the collection first. Each overlay lives
// about two seconds: one of delay, one for three blinks, and then it removes itself.
void UserPlayer::blinkSpecialCombinations(const CardCollection& hand) {
    const CardCollection special = specialCombinationCards(hand);
    for (CardSprite* sprite : getHandCardSprites()) {
        if (!special.contains(sprite->getCard())) {
            continue;
        }
        // An overlay from an earlier call may still be blinking on this sprite, so it is removed
        // before a new one goes on.
        sprite->removeChildByName(CardSprite::HighlightName);
        stage::Sprite* overlay = stage::Sprite::createWithSpriteFrameName(CardSprite::HighlightFrame);
        if (overlay == nullptr) {
            continue;
        }
        overlay->setName(CardSprite::HighlightName);
        // Hidden at the start so that the highlight doesn't show during the delay before the
        // blinks.
        overlay->setVisible(false);
        const stage::Size size = sprite->getContentSize();
        overlay->setPosition(stage::Vec2(size.width / 2, size.height / 2));
        overlay->runAction(stage::Sequence::create({stage::DelayTime::create(kBlinkDelay),
                                                    stage::Blink::create(kBlinkSeconds, kBlinkTimes),
                                                    stage::RemoveSelf::create()}));
        sprite->addChild(overlay);
    }
}

void UserPlayer::showEmotion(const Emotion& emotion) {
    if (emotionContainer_ != nullptr) {
        EmotionUtils::showEmotionSprite(emotion, emotionContainer_, stage::Vec2(0, 0), EmotionSeconds);
    }
}

// Plays the sound and the emotion after the waiting time and again after each further one, until
// stopped. The target and the key together name the timer, and `stopEffectWaitingTooLong` must use
// the same pair.
void UserPlayer::doEffectWaitingTooLong() {
    stage::Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            seatparts::playSound(SoundEffect::TooSlow);
            showEmotion(emotions::Ahhh);
        },
        this, WaitingTooLongSeconds, stage::Scheduler::RepeatForever, WaitingTooLongSeconds, false, WaitingTimerKey);
}

void UserPlayer::stopEffectWaitingTooLong() {
    stage::Director::getInstance()->getScheduler()->unschedule(WaitingTimerKey, this);
}

// Shows a random emotion when seat 0 still holds all 13 cards while some other seat has fewer than
// 4. So 13 against 3 shows one, while 13 against 4, or 12 against 1, does not.
void UserPlayer::doEffectAlmostCong() {
    const auto* controller =
        dynamic_cast<const engine::thirteen::ThirteenController*>(getControllerManager().getController());
    // The cast gives null when there is no controller or it is of another kind, and the effect is
    // then left out.
    const engine::thirteen::State* state = controller != nullptr ? controller->getCurrentState() : nullptr;
    if (state == nullptr || state->getCollection(0).size() != kFullHand) {
        return;
    }
    bool almostOut = false;
    for (unsigned seat = 1; seat < engine::thirteen::State::PlayerCount; ++seat) {
        almostOut = almostOut || state->getCollection(seat).size() < kAlmostOut;
    }
    if (!almostOut) {
        return;
    }
    const Emotion* choices[] = {&emotions::Cry, &emotions::Cry_2, &emotions::Cry_3,
                                &emotions::Stick, &emotions::GG,  &emotions::Hehe};
    std::random_device device;
    std::mt19937 generator(device());
    // Both ends of the distribution are included, so the upper one is the count less 1: six
    // choices give 0 to 5.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(choices) - 1);
    showEmotion(*choices[pick(generator)]);
}

// The guard makes a repeated call harmless: without it each event would be handled twice. The
// lambdas capture `this`, and `onExit` unregisters them.
void UserPlayer::registerEvents() {
    namespace thirteen = engine::thirteen;
    if (isRegistered()) {
        return;
    }
    auto& listeners = getListeners();
    listeners.addListener<thirteen::HandsDealtListener>(
        [this](unsigned, const std::array<CardCollection, 4>& hands) {
            const int seat = getPlayerIndex();
            // A player index outside 0 to 3 is answered with an empty hand instead of reading past
            // the array.
            onHandsDealt(seat >= 0 && seat < 4 ? hands[static_cast<std::size_t>(seat)] : CardCollection());
        },
        0);
    listeners.addListener<thirteen::RoundStartedListener>([this](unsigned seat, const CardCollection&) { onRoundStarted(seat); },
                                                          0);
    listeners.addListener<thirteen::TurnStartedListener>(
        [this](unsigned seat, bool passed, const CardCollection& hand, const CardCollection& winning) {
            onTurnStarted(seat, passed, hand, winning);
        },
        0);
    listeners.addListener<thirteen::CardsPlayedListener>(
        [this](unsigned seat, const CardCollection& beaten, const CardCollection& played, const CardCollection& hand) {
            onCardsPlayed(seat, beaten, played, hand);
        },
        0);
    listeners.addListener<thirteen::PlayerPassedListener>(
        [this](unsigned seat, const CardCollection& hand) { onPlayerPassed(seat, hand); }, 0);
    // Touches stay off after the game ends until `onHandsDealt` switches them on again.
    listeners.addListener<thirteen::GameOverListener>([this] { touchListener_->setEnabled(false); }, 0);
    listeners.addListener<thirteen::StateRestoredListener>(
        [this](const thirteen::State& state) { onStateRestored(state); }, 0);
    listeners.addListener<thirteen::PointsChangedListener>(
        [this](unsigned seat, float points, float delta, const thirteen::State&) { onPointsChanged(seat, points, delta); },
        0);
    listeners.addListener<thirteen::PlayerFinishedListener>(
        [this](unsigned, thirteen::PlayerRanking, thirteen::InstantWin, const CardCollection&) { onPlayerFinished(); }, 0);
    setRegistered(true);
}

// Resets the seat for a new deal. The collection must be filled before the blink and the final
// loop, as both work on the sprites of the new hand.
void UserPlayer::onHandsDealt(const CardCollection& hand) {
    touchListener_->setEnabled(true);
    myTurn_ = false;
    updateSpecialCombinationIndicator(hand);
    updateCardSpriteCollection(hand);
    blinkSpecialCombinations(hand);
    // Passes false and an empty set outright, so nothing from the previous deal can keep Play on
    // screen.
    updatePlayingState(false, CardCollection());
    seatparts::showPart(passButton_, false);
    if (getPointMode() == PointMode::Casino) {
        showStoredMoney();
    }
    // Takes off any state or tint the sprites carry, so the new hand starts out in plain colours.
    for (CardSprite* sprite : getHandCardSprites()) {
        sprite->setState(CardState::Normal);
        sprite->setColor(stage::Color3B(255, 255, 255));
    }
}

// A round opens with no set to answer, so Pass and the arrow are hidden for whoever leads, and
// quick selection isn't armed here. The passed mark of the last round goes too.
void UserPlayer::onRoundStarted(unsigned seat) {
    const bool own = isOwn(seat);
    if (own) {
        if (isDemoGame()) {
            TutorialManager::getInstance()->playNextTutorial();
            TutorialManager::getInstance()->tryNotifyCard();
        }
        myTurn_ = true;
    }
    updatePlayingState(own || myTurn_, getSelectedCardCollection());
    seatparts::showPart(passButton_, false);
    updateActionIndicator(false);
    seatparts::showPart(handSprite_, false);
}

// Starts a turn for any seat; only the user's own seat gets the turn flag, while the sound and the
// waiting effects go by seat 0.
void UserPlayer::onTurnStarted(unsigned seat, bool passed, const CardCollection& hand, const CardCollection& winning) {
    if (isOwn(seat)) {
        // A player marked as passed whose one legal move is to pass again is passed without being
        // asked. With more than one legal move, the turn is offered in spite of the mark.
        if (passed && getLegalMoves().size() == 1) {
            // Cleared before `pass`, so that no button press can use the same turn.
            myTurn_ = false;
            quickSelectArmed_ = false;
            pass();
        } else {
            myTurn_ = true;
            // Arms the completion of a move for the first tap of this turn; `onTouchBegan` uses it
            // up.
            quickSelectArmed_ = true;
            updateSpecialCombinationIndicatorAnimation(hand, winning);
            if (seat == 0) {
                selectAutomaticChop(winning);
            }
            if (isDemoGame()) {
                TutorialManager::getInstance()->playNextTutorial();
                TutorialManager::getInstance()->tryNotifyCard();
            }
        }
    }
    // Runs for other seats' turns as well, which keeps Pass and the arrow hidden while the user
    // waits.
    updateTurnControls();
    if (seat == 0) {
        seatparts::playSound(SoundEffect::YourTurn);
        doEffectWaitingTooLong();
        doEffectAlmostCong();
    }
}

void UserPlayer::onCardsPlayed(unsigned seat, const CardCollection& beaten, const CardCollection& played,
                               const CardCollection& hand) {
    if (isOwn(seat)) {
        myTurn_ = false;
        quickSelectArmed_ = false;
        // `hand` is what remains after the play, so the indicator disappears once the last special
        // combination has been broken or used.
        updateSpecialCombinationIndicator(hand);
        stopSpecialCombinationIndicatorAnimation();
        if (isDemoGame()) {
            TutorialManager::getInstance()->tryNotifyPlayButton();
            TutorialManager::getInstance()->hideChatbox();
        }
    }
    if (seat == 0) {
        stopEffectWaitingTooLong();
        // A sequence of seven or more led on an empty table is remembered until the next play.
        setPlayLongStraight(beaten.isEmpty() && Checker::isSequence(played) && played.size() >= kLongSequence);
    }
    updateTurnControls();
}

// The own seat drops its turn and shows the mark; the refresh after that runs for every seat's
// pass.
void UserPlayer::onPlayerPassed(unsigned seat, const CardCollection& hand) {
    if (isOwn(seat)) {
        myTurn_ = false;
        quickSelectArmed_ = false;
        updateSpecialCombinationIndicator(hand);
        stopSpecialCombinationIndicatorAnimation();
        showPassedMark();
        seatparts::playSound(SoundEffect::Pass);
    }
    updateTurnControls();
    if (seat == 0) {
        stopEffectWaitingTooLong();
        // The flag is set in `onCardsPlayed`, so this answers a pass by seat 0 whose latest play
        // was a long sequence led on an empty table.
        if (playLongStraight_) {
            showEmotion(emotions::getRandomEmotion(kCrossPoint));
        }
    }
}

// Puts the mark over the middle card: index (13 - 1) / 2 = 6 of 13 cards, or the left one of the
// middle two when the count is even, such as index 1 of 4. With no cards the mark appears at the
// place it last had.
void UserPlayer::showPassedMark() {
    if (handSprite_ == nullptr) {
        return;
    }
    const std::vector<CardSprite*>& sprites = getHandCardSprites();
    if (!sprites.empty() && handSprite_->getParent() != nullptr) {
        const CardSprite* middle = sprites[(sprites.size() - 1) / 2];
        handSprite_->setPosition(handSprite_->getParent()->convertToNodeSpace(worldPositionOf(middle)));
    }
    handSprite_->setVisible(true);
}

void UserPlayer::onPlayerFinished() {
    if (!isDemoGame()) {
        return;
    }
    // Every seat's finish asks; the box opens once per deal and leaves the table once.
    TutorialManager::getInstance()->showTutorialComplete(openHomeScene_);
}

// Rebuilds the seat from a whole state instead of from single events. An index the state has no
// player for is refused before it is used to read a hand.
void UserPlayer::onStateRestored(const engine::thirteen::State& state) {
    const int seat = getPlayerIndex();
    if (seat < 0 || seat >= static_cast<int>(state.getPlayerCount())) {
        return;
    }
    const auto index = static_cast<unsigned>(seat);
    const CardCollection hand = state.getCollection(index);
    // On a new round there is nothing to beat, so the user gets the turn without Pass, the arrow,
    // quick selection or the indicator's movement.
    const bool newRound = state.isNewRound();
    if (state.getNextPlayerIndex() == seat) {
        myTurn_ = true;
        if (newRound) {
            stopSpecialCombinationIndicatorAnimation();
            quickSelectArmed_ = false;
        } else {
            quickSelectArmed_ = true;
            updateSpecialCombinationIndicatorAnimation(hand, state.getWinningCollection());
        }
    } else {
        myTurn_ = false;
        quickSelectArmed_ = false;
    }
    seatparts::showPart(passButton_, myTurn_ && !newRound);
    updateActionIndicator(myTurn_ && !newRound);
    updatePlayingState(myTurn_, getSelectedCardCollection());
    updateSpecialCombinationIndicator(hand);
    // The sprites are replaced here, and the blink at the end must come after it to find them.
    updateCardSpriteCollection(hand);
    // The chips moved with every points change already; a restored state only shows them.
    if (getPointMode() == PointMode::Casino) {
        showStoredMoney();
    }
    showChangedPoints(seatparts::toInt(getChangedMoney(state.getPoints(index), getPointMode())));
    if (seat == 0) {
        blinkSpecialCombinations(hand);
    }
}

// Decides whether this touch is followed: returning false means no moves or end are handled for
// it. A select touch has to start on a card, while in arranging mode it may start anywhere and
// `dragCard` finds the card later.
bool UserPlayer::onTouchBegan(stage::Touch* touch) {
    if (!isVisible()) {
        return false;
    }
    // One flag per sprite, true while the finger is on a card already dealt with in this touch, so
    // small movements on it don't toggle it again.
    touchedFlags_.assign(getHandCardSprites().size(), false);
    // Kept for the whole touch: the tutorial may move on when a card is toggled, but a sweep is
    // still judged by the phrase it began under.
    touchPhrase_ = TutorialManager::getInstance()->getPhraseNumber();
    if (!selectMode_) {
        return true;
    }
    CardSprite* hit = spriteUnder(touch);
    if (hit == nullptr) {
        return false;
    }
    if (isDemoGame()) {
        if (!CardSpriteCollection::canSelectTutCards(touchPhrase_, hit->getCard())) {
            return false;
        }
        touchedFlags_[indexOf(hit)] = true;
        toggle(hit);
        TutorialManager::getInstance()->tryNotifyPlayButton();
        TutorialManager::getInstance()->tryNotifyCard();
        return true;
    }
    seatparts::playSound(SoundEffect::ButtonClick);
    // Set before the toggle's touch goes on, or the first small move on the same card would undo
    // the selection.
    touchedFlags_[indexOf(hit)] = true;
    toggle(hit);
    // Only the first tap of a turn completes a move. It comes after the toggle, so the tapped card
    // is part of the selection to be completed, and false ends the touch so that no sweep alters
    // the result.
    if (quickSelectArmed_) {
        quickSelectArmed_ = false;
        quickSelect();
        return false;
    }
    return true;
}

void UserPlayer::onTouchMoved(stage::Touch* touch) {
    const stage::Vec2 delta = touch->getDelta();
    // A move with practically no distance is ignored, in both directions of screen space, so it
    // neither toggles nor drags.
    const float epsilon = std::numeric_limits<float>::epsilon();
    if (!isVisible() || (std::fabs(delta.x) < epsilon && std::fabs(delta.y) < epsilon)) {
        return;
    }
    if (!selectMode_) {
        dragCard(touch);
        return;
    }
    const std::vector<CardSprite*>& sprites = getHandCardSprites();
    // The hand may have changed size since the touch began; flags added here start as false.
    touchedFlags_.resize(sprites.size(), false);
    CardSprite* hit = spriteUnder(touch);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i] != hit) {
            // Leaving a card clears its flag, so coming back toggles it again: going from card 3
            // to card 4 and back selects 3, selects 4 and then unselects 3.
            touchedFlags_[i] = false;
            continue;
        }
        const bool allowed = !isDemoGame() || CardSpriteCollection::canSelectTutCards(touchPhrase_, hit->getCard());
        if (!touchedFlags_[i] && allowed) {
            seatparts::playSound(SoundEffect::ButtonClick);
            toggle(hit);
        }
        touchedFlags_[i] = true;
    }
}

// The first move picks the card under the finger and makes a clone to follow it. The real sprite
// stays in the row, made invisible, and serves as the gap that wanders as cards change places.
void UserPlayer::dragCard(stage::Touch* touch) {
    if (cardSpriteCollection_ == nullptr) {
        return;
    }
    if (dragGhost_ == nullptr) {
        CardSprite* picked = spriteUnder(touch);
        if (picked == nullptr) {
            return;
        }
        dragGhost_ = picked->clone();
        if (dragGhost_ == nullptr) {
            return;
        }
        draggedSprite_ = picked;
        // The clone is a child of the seat and not of the card row, so the position is converted
        // through world space.
        dragGhost_->setPosition(convertToNodeSpace(worldPositionOf(picked)));
        dragGhost_->setRotation(picked->getRotation());
        addChild(dragGhost_);
        picked->setOpacity(0);
    }
    dragGhost_->runAction(stage::MoveBy::create(kDragStepSeconds, touch->getDelta()));
    const stage::Rect ghost = dragGhost_->getBoundingBox();
    const stage::Rect ghostWorld(convertToWorldSpace(ghost.origin), ghost.size);
    // Goes over a copy because `arrangeCard` is about to change the row, and stops at the first
    // card hit, so one move event makes at most one exchange.
    for (CardSprite* sprite : std::vector<CardSprite*>(getHandCardSprites())) {
        if (sprite == draggedSprite_) {
            continue;
        }
        stage::Rect box = sprite->getBoundingBox();
        box.origin = cardSpriteCollection_->convertToWorldSpace(box.origin);
        // The origin stays, so only the left 40% of a card counts: a card 100 wide reacts over its
        // first 40. Cards in a row overlap, and full boxes would hit several at once.
        box.size.width *= kDragHitShare;
        if (box.intersectsRect(ghostWorld)) {
            cardSpriteCollection_->arrangeCard(draggedSprite_, sprite);
            break;
        }
    }
}

// Removes the ghost and shows the real card where it now stands. After a select touch both
// pointers are null and nothing happens.
void UserPlayer::onTouchEnded() {
    if (dragGhost_ != nullptr) {
        dragGhost_->removeFromParent();
        dragGhost_ = nullptr;
    }
    if (draggedSprite_ != nullptr) {
        draggedSprite_->setOpacity(255);
        draggedSprite_ = nullptr;
    }
}

// Searches from the end of the row, so where cards overlap the later one wins. The test is made in
// each card's own space, so a lifted or turned card is hit where it is seen.
CardSprite* UserPlayer::spriteUnder(const stage::Touch* touch) const {
    const std::vector<CardSprite*>& sprites = getHandCardSprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        const stage::Vec2 point = (*it)->convertTouchToNodeSpace(touch);
        if (stage::Rect(stage::Vec2(0, 0), (*it)->getContentSize()).containsPoint(point)) {
            return *it;
        }
    }
    return nullptr;
}

// Gives the hand's size when the sprite isn't in it. The callers pass what `spriteUnder` has just
// found, so there the result is a valid index into the touch flags.
std::size_t UserPlayer::indexOf(const CardSprite* sprite) const {
    const std::vector<CardSprite*>& sprites = getHandCardSprites();
    return static_cast<std::size_t>(std::find(sprites.begin(), sprites.end(), sprite) - sprites.begin());
}

// The sign is tested before the cast, so an unset index such as -1 owns no seat instead of being
// compared as a huge number.
bool UserPlayer::isOwn(unsigned seat) const {
    return getPlayerIndex() >= 0 && static_cast<unsigned>(getPlayerIndex()) == seat;
}

} // namespace dravlon
