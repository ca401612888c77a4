#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Classes/adapter/CardDeck.h"
#include "Classes/services/SoundEffect.h"
#include "engine/core/CardCollection.h"
#include "engine/core/StateListenerList.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class FiniteTimeAction;
}

namespace dravlon {

class CardPlayer;
class CardSprite;
class CardSpriteCollection;

// The middle of the table: it deals the cards, one by one from a face-down deck, round the seats
// from the first to move, and shows every played set, flown in from the seat that played it, on
// top of the one before (which is dimmed and lifted; the one before that fades away). Strong
// plays slam down with their own sound and shake the screen. It keeps no game state: it follows
// the state events and the driver's deal. Designer class name "PlayCardContainer".
class PlayCardContainer : public stage::ui::Widget, public CardDeck {
public:
    using BaseLoader = kx::UiWidgetLoader;

    // How a play sounds and whether it slams down.
    struct PlayEffect {
        std::vector<SoundEffect> sounds;
        bool emphasis = false;
    };

    static constexpr float PlaySeconds = 0.35f;
    static constexpr float SetScale = 0.75f;
    static constexpr float DeckScale = 0.6f;
    static constexpr float SetStep = 25;
    static constexpr float SetRise = 20;
    static constexpr unsigned char DimmedChannel = 200;
    static constexpr int FirstDealtZOrder = 100;

    static PlayCardContainer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    using CardDeck::dealCards;
    void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done, float flightSeconds,
                   float intervalSeconds) override;

    // Takes every set off the table at once.
    void clear();
    void playCollection(unsigned seat, const engine::core::CardCollection& cards, float duration, bool emphasis);
    void fadeOutLastCollection(float duration);
    void moveUpCurrentCollection(float duration);
    void createNewCollection(const engine::core::CardCollection& cards, float delay);
    void playFlyingAnimation(unsigned seat, const engine::core::CardCollection& cards, float duration,
                             bool emphasis);

    // The sound and emphasis of playing `played` on `beaten` (empty on a free lead).
    static PlayEffect getPlayEffect(const engine::core::CardCollection& played,
                                    const engine::core::CardCollection& beaten);

    CardSpriteCollection* getCurrentCollection() const { return currentSet_; }
    CardSpriteCollection* getPreviousCollection() const { return previousSet_; }
    // The face-down deck while a deal runs, else null.
    CardSprite* getDeckSprite() const { return deckSprite_; }

protected:
    PlayCardContainer() = default;

private:
    void registerEvents();
    void onCardsPlayed(unsigned seat, const engine::core::CardCollection& beaten,
                       const engine::core::CardCollection& played);
    void showRestoredSet(const engine::core::CardCollection& winning);
    // The deck's seat views sorted by seat, starting at the first to move.
    std::vector<CardPlayer*> dealingOrder(int firstPlayer) const;
    stage::FiniteTimeAction* dealingStep(const engine::core::Card& card, CardPlayer* seat, int zOrder,
                                         float flightSeconds);
    void removeDeckSprite();
    CardPlayer* findPlayer(unsigned seat) const;
    stage::Vec2 toLocal(const stage::Vec2& world) const;
    void flyCard(CardSprite* sprite, const stage::Vec2& target, float duration, bool emphasis);

    CardSpriteCollection* currentSet_ = nullptr;
    CardSpriteCollection* previousSet_ = nullptr;
    CardSprite* deckSprite_ = nullptr;
    std::unique_ptr<engine::core::StateListenerList> listeners_;
};

} // namespace dravlon
