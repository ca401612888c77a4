#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/adapter/CardPlayer.h"
#include "Classes/common/Language.h"
#include "Classes/interfaces/game-scene/nodes/TutorialSeat.h"
#include "engine/core/CardCollection.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
namespace ui {
class Button;
}
} // namespace stage

namespace engine::thirteen {
class State;
}

namespace dravlon {

class AvatarSprite;
class CardSprite;
class CardSpriteCollection;
class Emotion;
class PointsLabel;

// The seat the user plays: the hand face up at the bottom, selected by taps and swipes (or
// rearranged by dragging), the Play and Pass buttons, the avatar box, the floating points and
// the effects that tell the user it is their turn. A play the rules do not allow is never sent,
// and a seat sends at most one move per turn, however fast the buttons are pressed. Designer
// class name "UserPlayer" (loader made with the point mode).
class UserPlayer : public stage::ui::Widget,
                   public CardPlayer,
                   public TutorialSeat,
                   public designer::MemberAssigner,
                   public designer::SelectorResolver,
                   public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::UiWidgetLoader;

    static constexpr float HandWidth = 320;
    static constexpr float HandStep = 25;
    static constexpr float SelectSeconds = 0.1f;
    static constexpr float SelectLift = 15;
    static constexpr float ArrangeTitleWidth = 75;
    static constexpr float EmotionSeconds = 3;
    static constexpr float WaitingTooLongSeconds = 120;
    static constexpr const char* WaitingTimerKey = "myAngryEmotionScheduler";
    static constexpr const char* ArrowFrame = "indicator-arrow.png";
    static constexpr int EndlessActionTag = 0x5eed;

    static UserPlayer* create(engine::thirteen::PointMode mode);
    ~UserPlayer() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    void onEnter() override;
    void onExit() override;

    // How the tutorial-complete box goes back to the menus; the game scene gives
    // `HomeScene::openScene`, which lies above this component. Null opens nothing.
    void setHomeSceneOpener(std::function<void()> opener) { openHomeScene_ = std::move(opener); }

    void onPlayButtonPressed();
    void onPassButtonPressed();
    void onAutoArrangeButtonPressed();
    // The game scene's sort button: the next of the three arrangements.
    void sortCards();

    void playSelectedCardSprites();
    // A set that the rules reject is not sent: the assertion line is logged and nothing changes.
    void playCardSprites(const std::vector<CardSprite*>& sprites);
    void selectCard(CardSprite* sprite, float duration, float lift);
    void unselectCard(CardSprite* sprite, float duration, float lift);
    void setCardSelected(CardSprite* sprite, bool selected, float duration, float lift);
    std::vector<CardSprite*> getSelectedCardSprites() const;
    engine::core::CardCollection getSelectedCardCollection() const override;
    // Selects the first possible move that holds every selected card; false when none does.
    bool quickSelect();
    void updateCardSpriteCollection(const engine::core::CardCollection& hand);
    void updatePlayingState(bool myTurn, const engine::core::CardCollection& selected);
    void updateActionButton(Language language);
    void updateLuckyStar(bool armed);
    void updateActionIndicator(bool show);
    void updateSpecialCombinationIndicator(const engine::core::CardCollection& hand);
    void updateSpecialCombinationIndicatorAnimation(const engine::core::CardCollection& hand,
                                                    const engine::core::CardCollection& winning);
    void stopSpecialCombinationIndicatorAnimation();
    void blinkSpecialCombinations(const engine::core::CardCollection& hand);
    void doEffectWaitingTooLong();
    void stopEffectWaitingTooLong();
    void doEffectAlmostCong();

    void setProfile(const PlayerProfile& profile) override;
    void show() override;
    void hide() override;
    void setMoney(long long money) override;
    void setDebugEnabled(bool) override {}
    void registerEvents() override;
    stage::Vec2 getDealingPosition() const override;
    stage::Node* getEmotionContainer() const override { return emotionContainer_; }
    void showChangedPoints(int amount) override;
    void onDealingCardStarted() override;
    void onCardDealt(unsigned, const engine::core::Card&) override {}
    void onDealingCardFinished() override {}

    stage::ui::Widget* getPlayButton() const override;
    const std::vector<CardSprite*>& getHandCardSprites() const override;
    CardSpriteCollection* getCardSpriteCollection() const { return cardSpriteCollection_; }
    stage::ui::Button* getPassButton() const { return passButton_; }
    stage::ui::Button* getArrangeButton() const { return arrangeButton_; }
    stage::Sprite* getPassedMark() const { return handSprite_; }
    stage::Sprite* getLuckyStar() const { return luckyStar_; }
    stage::Sprite* getSpecialCombinationIndicator() const { return specialCombinationIndicator_; }
    stage::Sprite* getActionIndicator() const { return actionIndicator_; }
    AvatarSprite* getAvatarBox() const;
    void setPlayLongStraight(bool value) { playLongStraight_ = value; }
    bool getPlayLongStraight() const { return playLongStraight_; }
    bool isMyTurn() const { return myTurn_; }
    bool isSelectMode() const { return selectMode_; }
    bool isTouchEnabled() const;

protected:
    UserPlayer() = default;
    bool initWithParams(engine::thirteen::PointMode mode);

private:
    void createTouchListener();
    bool onTouchBegan(stage::Touch* touch);
    void onTouchMoved(stage::Touch* touch);
    void onTouchEnded();
    void dragCard(stage::Touch* touch);
    CardSprite* spriteUnder(const stage::Touch* touch) const;
    std::size_t indexOf(const CardSprite* sprite) const;
    void toggle(CardSprite* sprite);
    void unselectAll();
    void selectAutomaticChop(const engine::core::CardCollection& winning);
    // Ends the seat's turn for the one move it may send; false when the turn is over already.
    bool takeTurn();

    void onHandsDealt(const engine::core::CardCollection& hand);
    void onRoundStarted(unsigned seat);
    void onTurnStarted(unsigned seat, bool passed, const engine::core::CardCollection& hand,
                       const engine::core::CardCollection& winning);
    void onCardsPlayed(unsigned seat, const engine::core::CardCollection& beaten,
                       const engine::core::CardCollection& played, const engine::core::CardCollection& hand);
    void onPlayerPassed(unsigned seat, const engine::core::CardCollection& hand);
    void onPlayerFinished();
    void onStateRestored(const engine::thirteen::State& state);
    void updateTurnControls();
    void showPassedMark();
    void showStoredMoney();
    void showEmotion(const Emotion& emotion);
    bool isOwn(unsigned seat) const;
    bool isDemoGame() const;

    stage::ui::Button* arrangeButton_ = nullptr;
    stage::ui::Button* playButton_ = nullptr;
    stage::ui::Button* passButton_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    AvatarSprite* avatarSprite_ = nullptr;
    AvatarSprite* moneyAvatarSprite_ = nullptr;
    PointsLabel* pointsLabel_ = nullptr;
    stage::Node* emotionContainer_ = nullptr;
    stage::Sprite* handSprite_ = nullptr;
    stage::Sprite* specialCombinationIndicator_ = nullptr;
    stage::Sprite* luckyStar_ = nullptr;

    bool myTurn_ = false;
    bool quickSelectArmed_ = false;
    bool selectMode_ = true;
    unsigned sortStep_ = 0;
    bool playLongStraight_ = false;
    std::vector<bool> touchedFlags_;
    unsigned touchPhrase_ = 0;
    CardSprite* dragGhost_ = nullptr;
    CardSprite* draggedSprite_ = nullptr;
    stage::Sprite* actionIndicator_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    std::unique_ptr<kx::DataHandler> languageObserver_;
    std::function<void()> openHomeScene_;
};

} // namespace dravlon
