/*
 * Drives the demonstration deal as a step counter with two lookup tables, one from step to phrase
 * key and one from step to required cards. initialize fills the tables, playNextTutorial advances
 * the counter and swaps the bubble, and the tryNotify methods compare the seat's cards with the
 * current step to place pointing hands. Bubble and hands are not kept in members but found again
 * by node name. The seat is a borrowed pointer that may be null.
 */
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"

#include <climits>
#include <initializer_list>
#include <memory>

#include "Classes/common/InfoDialog.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/TutorialChatboxItem.h"
#include "Classes/interfaces/game-scene/nodes/TutorialSeat.h"
#include "libraries/kx-library/KXSpineFactory.h"
#include "libraries/kx-library/KXToString.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {
namespace {

using engine::core::Card;
using engine::core::CardCollection;

CardCollection cards(std::initializer_list<unsigned> codes) {
    CardCollection set;
    for (unsigned code : codes) {
        set.insert(Card(code));
    }
    return set;
}

stage::Scene* runningScene() {
    return stage::Director::getInstance()->getRunningScene();
}

} // namespace

TutorialManager* TutorialManager::getInstance() {
    static TutorialManager manager;
    return &manager;
}

void TutorialManager::initialize() {
    if (initialized_) {
        return;
    }
    prepareAsset();
    initialized_ = true;
}

void TutorialManager::prepareAsset() {
    // Seat 0's hand of the demonstration deal, played in seven steps.
    const CardCollection script[] = {
        cards({0, 1}),       // pair of Threes
        cards({45, 47}),     // pair of Aces
        cards({9, 15, 17}),  // straight 5-6-7
        cards({35, 36, 43}), // straight J-Q-K
        cards({25}),         // single Nine
        cards({51}),         // single Two
        cards({38}),         // single Queen
    };
    for (unsigned n = 1; n <= PhraseCount; ++n) {
        phraseKeys_[n] = kx::toString("tutorial_phrase_", n);
    }
    // Array index 0 is step 1. The seven sets cover steps 1 to 7, so step 8 has a phrase but no
    // required cards.
    for (unsigned n = 1; n <= std::size(script); ++n) {
        requiredSets_[n] = script[n - 1];
    }
}

void TutorialManager::setUserPlayer(TutorialSeat* player) {
    // Setting the same seat again keeps the flag, so the closing box does not reopen within the
    // deal; passing null keeps it too.
    if (player != nullptr && player != userPlayer_) {
        completeShown_ = false;
    }
    userPlayer_ = player;
}

void TutorialManager::forgetUserPlayer(const TutorialSeat* player) {
    // Compared first, since an old seat may go after a new one was set, and the new one must be
    // kept. The pointer is not dereferenced, so a seat can pass itself from its destructor.
    if (userPlayer_ == player) {
        userPlayer_ = nullptr;
    }
}

void TutorialManager::resetTutorial() {
    step_ = 0;
    completeShown_ = false;
}

void TutorialManager::showTutorialComplete(std::function<void()> leave) {
    if (completeShown_) {
        return;
    }
    completeShown_ = true;
    // The button and the closing of the box both lead away: whichever comes first does.
    auto leaveOnce = [left = std::make_shared<bool>(false), leave = std::move(leave)] {
        // All copies of the lambda share one flag through the shared_ptr. It is set before leave
        // runs, so if leave closes the box, the hide callback finds it set and does nothing.
        if (!*left && leave) {
            *left = true;
            leave();
        }
    };
    InfoDialog* box = InfoDialog::showMessage(CompleteText, {{CompleteButton, leaveOnce}});
    if (box != nullptr) {
        box->addDialogDidHideCallback([leaveOnce](kx::dialog::Dialog*) { leaveOnce(); }, 0);
    }
}

std::string TutorialManager::getTextPhrase(unsigned n) const {
    const auto found = phraseKeys_.find(n);
    return found == phraseKeys_.end() ? std::string() : found->second;
}

CardCollection TutorialManager::getRequiredCardCollection(unsigned n) const {
    const auto found = requiredSets_.find(n);
    return found == requiredSets_.end() ? CardCollection() : found->second;
}

void TutorialManager::playNextTutorial() {
    if (!initialized_) {
        return;
    }
    // Step 7 leads to 8, and 8 to 0, since 9 exceeds PhraseCount. At step 0 showTutorialChatbox
    // only removes the old bubble.
    step_ = step_ + 1 > PhraseCount ? 0 : step_ + 1;
    showTutorialChatbox();
}

void TutorialManager::showTutorialChatbox() {
    stage::Scene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    // Removed before the phrase check, so a step without a phrase clears the bubble, and a
    // repeated call leaves just one.
    scene->removeChildByName(ChatboxName, true);
    if (getTextPhrase(step_).empty()) {
        return;
    }
    stage::Node* bubble = TutorialChatboxItem::createNode(step_);
    if (bubble == nullptr) {
        return;
    }
    bubble->setPositionNormalized({0.5f, 0.6f});
    bubble->setName(ChatboxName);
    scene->addChild(bubble);
}

void TutorialManager::hideChatbox() {
    if (stage::Scene* scene = runningScene()) {
        scene->removeChildByName(ChatboxName, true);
    }
}

stage::Node* TutorialManager::getHand() const {
    skeleton::SkeletonAnimation* hand = kx::SpineFactory::getInstance().createAnimation(HandSkeleton, HandAtlas, HandScale);
    if (hand == nullptr) {
        return nullptr;
    }
    hand->setAnimation(0, HandAnimation, true);
    hand->setName(PlayHandName);
    hand->setLocalZOrder(INT_MAX);
    return hand;
}

bool TutorialManager::tryNotifyPlayButton() {
    if (userPlayer_ == nullptr) {
        return false;
    }
    // Without a set only the hand goes; the button's enabled state is left alone.
    if (!hasRequiredCardCollection(step_)) {
        removePlayHand();
        return false;
    }
    // The match must be exact: at step 1, which asks for cards 0 and 1, selecting only 0 or adding
    // a third card disables the button.
    if (userPlayer_->getSelectedCardCollection() == getRequiredCardCollection(step_)) {
        notifyPlayButton();
        return true;
    }
    unnotifyPlayButton();
    return false;
}

void TutorialManager::notifyPlayButton() {
    stage::ui::Widget* button = userPlayer_ == nullptr ? nullptr : userPlayer_->getPlayButton();
    if (button == nullptr) {
        return;
    }
    stage::Node* hand = getHand();
    if (hand != nullptr) {
        // The fingertip touches the button below its centred label, so the label stays readable.
        const float belowTheLabel = button->getContentSize().height * HandBelowButtonCentre;
        // The hand becomes a sibling of the button, so both positions share the parent's
        // coordinates. A button 100 high puts the hand 30 lower.
        hand->setPosition(button->getPosition() - stage::Vec2(0, belowTheLabel));
    }
    // The old hand goes before the new one is added: both have the same name, and a removal by
    // name afterwards could take the new one.
    removePlayHand();
    button->setEnabled(true);
    if (hand != nullptr && button->getParent() != nullptr) {
        button->getParent()->addChild(hand);
    }
}

void TutorialManager::unnotifyPlayButton() {
    stage::ui::Widget* button = userPlayer_ == nullptr ? nullptr : userPlayer_->getPlayButton();
    if (button == nullptr) {
        return;
    }
    removePlayHand();
    button->setEnabled(false);
}

void TutorialManager::removePlayHand() const {
    stage::ui::Widget* button = userPlayer_ == nullptr ? nullptr : userPlayer_->getPlayButton();
    if (button != nullptr && button->getParent() != nullptr) {
        button->getParent()->removeChildByName(PlayHandName, true);
    }
}

bool TutorialManager::tryNotifyCard() {
    if (userPlayer_ == nullptr) {
        return false;
    }
    const CardCollection required = getRequiredCardCollection(step_);
    for (CardSprite* sprite : userPlayer_->getHandCardSprites()) {
        stage::Node* parent = sprite->getParent();
        if (parent == nullptr) {
            continue;
        }
        if (required.isEmpty()) {
            // A step without a set shows no card hand, whatever an earlier step left.
            parent->removeChildByName(CardHandName, true);
            continue;
        }
        if (!required.contains(sprite->getCard())) {
            continue;
        }
        stage::Node* hand = sprite->isSelected() ? nullptr : getHand();
        parent->removeChildByName(CardHandName, true);
        if (hand != nullptr) {
            // getHand names its node as the Play hand; the new name keeps removePlayHand from
            // taking it and lets the next call here find it.
            hand->setName(CardHandName);
            // A quarter of the card's width to the left of its position: a card at x 200 with
            // width 80 puts the hand at x 180.
            hand->setPosition(sprite->getPositionX() - 0.25f * sprite->getContentSize().width, sprite->getPositionY());
            parent->addChild(hand);
        }
    }
    return false;
}

} // namespace dravlon
