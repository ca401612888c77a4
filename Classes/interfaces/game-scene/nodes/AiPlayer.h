#pragma once

#include <memory>
#include <string>

#include "Classes/adapter/CardPlayer.h"
#include "Classes/interfaces/game-scene/nodes/CardState.h"
#include "engine/core/CardCollection.h"
#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/PlayerRanking.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
namespace ui {
class Text;
}
} // namespace stage

namespace engine::core::detail {
class StateListenerBase;
}

namespace engine::thirteen {
class State;
}

namespace dravlon {

class AvatarSprite;
class CardSpriteCollection;
class FinishingAnimation;
class PointsLabel;

// The view of a seat that the computer plays: a face-down pile with the number of cards left,
// the avatar box with its thinking border, the passed mark, floating points and emotions, and
// once the seat is out its badge and its remaining cards face up (a frozen seat's face down
// until the deal is over). On its turn it asks the controller to think. The game scene holds
// four, one per seat; the bottom one stands in for the user's seat while that view is unbound.
// Designer class names "BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer" (loaders made
// with the seat and the point mode).
class AiPlayer : public stage::ui::Widget,
                 public CardPlayer,
                 public designer::MemberAssigner,
                 public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::UiWidgetLoader;

    static constexpr float FaceUpWidthShare = 0.7f;
    static constexpr float FaceUpStep = 18;
    static constexpr const char* RoyalCounterFrame = "number-bg-royal.png";
    static constexpr const char* ClassicCounterFrame = "number-bg-classic.png";

    static AiPlayer* create(unsigned seat, engine::thirteen::PointMode mode);

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onEnter() override;
    void onExit() override;

    void setProfile(const PlayerProfile& profile) override;
    void show() override;
    void hide() override;
    void setMoney(long long money) override;
    void setDebugEnabled(bool enabled) override;
    void registerEvents() override;
    void unregisterEvents() override;
    // The one listener a hidden bottom view keeps while the user's view plays its seat.
    void registerFinishedEvent();
    stage::Vec2 getDealingPosition() const override;
    stage::Node* getEmotionContainer() const override { return emotionContainer_; }
    void showChangedPoints(int amount) override;

    void onDealingCardStarted() override;
    void onCardDealt(unsigned index, const engine::core::Card& card) override;
    void onDealingCardFinished() override;

    // The pile's back in the stored back style.
    void updateCardSprite();
    void updateCounter(const engine::core::CardCollection& cards);
    void updatePassingState(bool passed);
    void updateTurnState(bool turn);
    void setCardsState(CardState state);
    void updateRankingState(engine::thirteen::PlayerRanking ranking, engine::thirteen::InstantWin instantWin,
                            const engine::core::CardCollection& hand);
    void highlightInstantWinCombination(const engine::core::CardCollection& hand);
    void highlightSpecialCombinations(const engine::core::CardCollection& hand);

    // The avatar box of the match's point mode.
    AvatarSprite* getAvatarBox() const;
    stage::Sprite* getPileSprite() const { return cardSprite_; }
    stage::ui::Text* getCounterLabel() const { return counterLabel_; }
    stage::Sprite* getCounterBackground() const { return counterBackground_; }
    stage::ui::Text* getInfoLabel() const { return infoLabel_; }
    stage::Sprite* getPassedMark() const { return handSprite_; }
    CardSpriteCollection* getFaceUpCollection() const { return cardSpriteCollection_; }
    FinishingAnimation* getFinishingAnimation() const { return finishingAnimation_; }
    bool isRevealPending() const { return revealPending_; }

protected:
    AiPlayer() = default;
    bool initWithParams(unsigned seat, engine::thirteen::PointMode mode);

private:
    void onStyleChanged(unsigned dataId, const std::string& value);
    void updateCounterBackground(unsigned backStyle);
    void updateCounterVisibility(bool visible);
    void finished(unsigned seat, engine::thirteen::PlayerRanking ranking, engine::thirteen::InstantWin instantWin,
                  const engine::core::CardCollection& hand);
    void onStateRestored(const engine::thirteen::State& state);
    void onGameOver();
    void showStoredMoney();
    // Shows the hand face up, `first` laid out first, and lights `first`.
    void showFaceUp(const engine::core::CardCollection& hand, const engine::core::CardCollection& first);
    bool isOwn(unsigned seat) const;

    stage::ui::Text* infoLabel_ = nullptr;
    stage::ui::Text* counterLabel_ = nullptr;
    stage::Sprite* counterBackground_ = nullptr;
    stage::Sprite* handSprite_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    FinishingAnimation* finishingAnimation_ = nullptr;
    stage::Sprite* cardSprite_ = nullptr;
    AvatarSprite* avatarSprite_ = nullptr;
    AvatarSprite* moneyAvatarSprite_ = nullptr;
    PointsLabel* pointsLabel_ = nullptr;
    stage::Node* emotionContainer_ = nullptr;

    std::unique_ptr<engine::core::CardCollection> dealtCards_;
    bool revealPending_ = false;
    std::unique_ptr<engine::core::CardCollection> heldHand_;
    std::unique_ptr<kx::DataHandler> styleObserver_;
    engine::core::detail::StateListenerBase* finishedListener_ = nullptr;
};

} // namespace dravlon
