#pragma once

#include <array>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/components/DataId.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.h"
#include "Classes/interfaces/game-scene/nodes/TableNodeLoaders.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/core/CardList.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAi.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Touch.h"
#include "platform/stage/ui/Text.h"
#include "platform/stage/ui/Widget.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/engine/CardText.h"

namespace dravlon::testing {

using engine::core::Card;
using engine::core::CardCollection;
using engine::test::cards;
using engine::thirteen::PointMode;

// The recording audio service, which also keeps the lists that one sound is chosen from.
class ListRecordingAudio : public RecordingAudio {
public:
    ListRecordingAudio(std::vector<SoundEffect>& played, std::vector<std::vector<SoundEffect>>& lists)
        : RecordingAudio(played), lists_(lists) {}
    void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) override { lists_.push_back(effects); }

private:
    std::vector<std::vector<SoundEffect>>& lists_;
};

// One card that reached a seat during a deal, and when.
struct DealtCard {
    unsigned seat;
    Card card;
    float seconds;
};

// A computer seat that also writes down every card dealt to it.
class RecordingAiPlayer : public AiPlayer {
public:
    using BaseLoader = AiPlayer::BaseLoader;

    static RecordingAiPlayer* create(unsigned seat, PointMode mode) {
        return stage::initializedOrNull(new (std::nothrow) RecordingAiPlayer(), [seat, mode](RecordingAiPlayer* player) {
            return player->initWithParams(seat, mode);
        });
    }

    void onCardDealt(unsigned index, const Card& card) override {
        if (log != nullptr && index == static_cast<unsigned>(getPlayerIndex())) {
            log->push_back({index, card, clock != nullptr ? *clock : 0});
        }
        AiPlayer::onCardDealt(index, card);
    }

    std::vector<DealtCard>* log = nullptr;
    const float* clock = nullptr;
};

inline engine::thirteen::ThirteenController::ComputerPlayerFactory firstLegalMove() {
    return [](engine::core::ControllerProtocol::Duration) {
        return std::make_unique<engine::core::GenericAi<engine::thirteen::State>>(
            [](const engine::thirteen::State& state, const std::atomic<bool>&) { return state.getActions().front(); });
    };
}

// The demonstration deal's hands: the user holds a pair of Threes, Sixes to Nines and Twos.
inline engine::thirteen::Hands demoHands() {
    return {cards("3s 3c 5c 6h 7c 9c Jh Qs Qd Kh Ac Ah 2h"), cards("3d 4s 4c 4d 6d 7s 7d 8s 9d 9h 10c Kd 2s"),
            cards("5s 5d 6s 7h 9s 10s 10h Jd Ks Kc As Ad 2c"), cards("3h 4h 5h 6c 8c 8d 8h 10d Js Jc Qc Qh 2d")};
}

// The table's views as the game scene holds them, read from this build's layouts into a widget
// of the window's size: the table centre in the middle, the four computer seats, and the user's
// seat, hidden until it is bound.
struct TableViews {
    stage::ui::Widget* table = nullptr;
    PlayCardContainer* deck = nullptr;
    UserPlayer* user = nullptr;
    std::array<RecordingAiPlayer*, 4> players{};
};

inline bool readTable(TableViews& views, stage::Node* parent, PointMode mode) {
    views.table = stage::ui::Widget::create();
    views.table->setAnchorPoint(stage::Vec2(0, 0));
    views.table->setContentSize(stage::Director::getInstance()->getWinSize());
    parent->addChild(views.table);
    DialogLoaderLibrary library;
    addTableNodeLoaders(library, mode);
    const char* const seats[] = {"BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"};
    for (unsigned seat = 0; seat < 4; ++seat) {
        library.add(seats[seat], DesignerLoader<RecordingAiPlayer>::loader(seat, mode));
    }
    views.deck = library.read<PlayCardContainer>("game-scene/PlayCardContainer");
    views.user = library.read<UserPlayer>("game-scene/UserPlayer");
    for (unsigned seat = 0; seat < 4; ++seat) {
        views.players[seat] = library.read<RecordingAiPlayer>(std::string("game-scene/") + seats[seat]);
        if (views.players[seat] == nullptr) {
            ADD_FAILURE() << "the layout of " << seats[seat] << " did not read";
            return false;
        }
        views.table->addChild(views.players[seat]);
    }
    if (views.deck == nullptr || views.user == nullptr) {
        ADD_FAILURE() << "the table's layouts did not read";
        return false;
    }
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    views.deck->setPosition(stage::Vec2(window.width / 2, window.height * 0.58f));
    views.table->addChild(views.deck);
    views.user->setVisible(false);
    views.table->addChild(views.user);
    return true;
}

// Hands seat 0 from the bottom computer view to the user's view, as the driver does.
inline void bindUserSeat(AiPlayer* bottom, UserPlayer* user) {
    bottom->hide();
    bottom->unregisterEvents();
    bottom->registerFinishedEvent();
    user->setPlayerIndex(0);
    user->setProfile(PlayerProfile(PlayerProfile::AllProfiles[0], ""));
    user->show();
    user->registerEvents();
}

// A table of this build's layouts in a running scene, as the game scene holds it: the table
// centre, the four computer seats and the user's seat, over a real controller whose computer
// seats would answer their first legal move. The fixture stands in for the game driver: it deals
// through the table centre, binds the user's seat to seat 0 when the deal is over, and dispatches
// every queued event each frame; moves are made by the tests (the scheduler is not advanced, so
// no computer move arrives by itself).
class TableFixture : public BuiltResourcesFixture {
protected:
    static constexpr float Frame = stage::StageTestKit::FrameDelta;

    explicit TableFixture(PointMode mode = PointMode::Score) : mode_(mode) {
        for (const auto& [id, value] : std::vector<std::pair<unsigned, const char*>>{
                 {DataId::DemoGame, "0"},
                 {DataId::LuckyStar, "0"},
                 {DataId::CardFrontStyle, "0"},
                 {DataId::CardBackStyle, "0"},
                 {DataId::ShowRemainingCards, "1"},
                 {DataId::BettingLevel, "0"},
             }) {
            store.put(id, value);
        }
        ServiceLocator::registerAudio(std::make_unique<ListRecordingAudio>(played, playedLists));
        manager().getEventDispatcher().clearEvents();
        auto controller = std::make_unique<engine::thirteen::ThirteenController>(mode, firstLegalMove());
        controller_ = controller.get();
        manager().setController(std::move(controller));

        TableViews views;
        if (!readTable(views, scene, mode)) {
            return;
        }
        table = views.table;
        deck = views.deck;
        user = views.user;
        players = views.players;
        for (RecordingAiPlayer* player : players) {
            player->log = &dealt;
            player->clock = &elapsed;
        }
        kit.step();
    }

    ~TableFixture() override {
        manager().getEventDispatcher().clearEvents();
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
    }

    static engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

    const engine::thirteen::State& state() const { return *controller_->getCurrentState(); }

    // Registers the computer seats and hands them to the deck, as the driver does at a deal.
    void registerSeats() {
        deck->clearAllPlayers();
        for (RecordingAiPlayer* player : players) {
            player->setProfile(PlayerProfile::AllProfiles[static_cast<std::size_t>(player->getPlayerIndex()) + 1]);
            player->registerEvents();
            deck->addPlayer(player);
        }
        deck->verify();
    }

    // Starts the deal animation of the controller's new deal; `bindUser` hands seat 0 to the
    // user's view when it is over.
    void startDeal(const engine::thirteen::Hands& hands, bool bindUser = true) {
        registerSeats();
        controller_->demoGame(hands);
        controller_->pause();
        std::array<CardDeck::Hand, 4> dealtHands;
        for (unsigned seat = 0; seat < 4; ++seat) {
            dealtHands[seat] = engine::getCards<13>(state().getCollection(seat));
        }
        dealDone = false;
        deck->dealCards(dealtHands, state().getNextPlayerIndex(), [this, bindUser] {
            dealDone = true;
            if (bindUser) {
                bindUserSeat();
            }
            controller_->resume();
        });
    }

    void bindUserSeat() { testing::bindUserSeat(players[0], user); }

    // One frame: the engine's step, then every queued event.
    void frame() {
        elapsed += Frame;
        kit.step();
        // As the driver does, nothing is dispatched while the cards are dealt.
        if (dealDone) {
            manager().getEventDispatcher().dispatchEvents();
        }
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    void seconds(float duration) {
        const float end = elapsed + duration;
        while (elapsed + Frame / 2 < end) {
            frame();
        }
    }

    // Deals the demonstration hands to the end of the animation and lets the first events out.
    void dealAndSettle() {
        startDeal(demoHands());
        seconds(6.2f);
        frames(2);
    }

    void play(const char* set) { controller_->processCommand(engine::thirteen::command::Play(cards(set))); }
    void pass() { controller_->processCommand(engine::thirteen::command::Pass()); }

    // The design point at the centre of a node.
    static stage::Vec2 centreOf(const stage::Node* node) {
        const stage::Size size = node->getContentSize();
        return node->convertToWorldSpace(stage::Vec2(size.width / 2, size.height / 2));
    }

    PointMode mode_;
    engine::thirteen::ThirteenController* controller_ = nullptr;
    stage::ui::Widget* table = nullptr;
    PlayCardContainer* deck = nullptr;
    UserPlayer* user = nullptr;
    std::array<RecordingAiPlayer*, 4> players{};
    std::vector<DealtCard> dealt;
    std::vector<std::vector<SoundEffect>> playedLists;
    float elapsed = 0;
    bool dealDone = true;
};

} // namespace dravlon::testing
