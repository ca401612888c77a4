/*
 * Draws one dealt table into an offscreen frame and checks single pixels of it, once for each
 * pairing of two card face styles with two languages. SetUp stores the style and language, paints
 * the felt, installs a controller and reads the table's layouts into the scene; dealAndPlay then
 * brings the deal to the user's second turn. The test draws a frame, saves it as a picture and
 * samples points computed from the card sprites' own transforms. The controller belongs to the
 * process-wide ControllerManager, so TearDown has to give it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/DataId.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Play.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Widget.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "tests/Classes/interfaces/game-scene/nodes/TableFixture.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {
namespace {

using testing::cards;

// A dealt table drawn offscreen on green felt in one face style and one language: four seats,
// the first two plays in the centre, two cards of the user's hand selected. The pictures stay in
// the build tree as "table-face-<style>-<language>.png".
class TablePictureTest : public ::testing::TestWithParam<std::tuple<unsigned, std::string>> {
protected:
    // The order matters: search paths and stored settings are in place before the layouts are
    // read, and the felt is added before the table so that it lies underneath. GoogleTest skips
    // the test body after a skip or a fatal failure here but still runs TearDown, so TearDown may
    // not rely on anything set below.
    void SetUp() override {
        if (!stage_.ready()) {
            GTEST_SKIP() << "no offscreen GL";
        }
        ASSERT_GT(testing::loadCardSheets(), 0);
        auto* files = stage::FileUtils::getInstance();
        for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/fonts/", "/Resources-main/"}) {
            files->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + folder);
        }
        const auto [face, language] = GetParam();
        store_.put(DataId::CardFrontStyle, std::to_string(face));
        // Vietnamese is stored as "0" and the other parameter value, "en", as "1"; this replaces
        // the "0" that the store starts with.
        store_.put(DataId::Language, language == "vi" ? "0" : "1");
        LanguageSwitcher::getInstance()->initialize();
        stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B{kFelt.r, kFelt.g, kFelt.b, 255}, 480, 320));
        // The dispatcher belongs to a singleton that outlives each test, so events left in its
        // queue would otherwise reach this table's views.
        manager().getEventDispatcher().clearEvents();
        auto controller = std::make_unique<engine::thirteen::ThirteenController>(
            engine::thirteen::PointMode::Score, testing::firstLegalMove());
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards
        // and the manager owns the controller.
        controller_ = controller.get();
        manager().setController(std::move(controller));
        ASSERT_TRUE(testing::readTable(views_, stage_.scene(), engine::thirteen::PointMode::Score));
    }
    void TearDown() override {
        manager().getEventDispatcher().clearEvents();
        manager().resetController();
        // The Director is shared by the tests of the process, so the scale factor is put back to 1
        // for whichever runs next.
        stage::Director::getInstance()->setContentScaleFactor(1);
    }
    static engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

    // The deal is shown as dealt at once; the user's seat leads a pair, seat 1 answers and the
    // others pass, so that the user is to move with two Queens selected.
    void dealAndPlay() {
        for (AiPlayer* player : views_.players) {
            // Profile 0 is kept for the user's view, which bindUserSeat gives it, so seats 0 to 3
            // take profiles 1 to 4.
            player->setProfile(PlayerProfile::AllProfiles[static_cast<std::size_t>(player->getPlayerIndex()) + 1]);
            player->registerEvents();
            views_.deck->addPlayer(player);
        }
        controller_->demoGame(testing::demoHands());
        // The user's view takes over seat 0 before the first dispatch, so it is already registered
        // when the events queued by the deal go out.
        testing::bindUserSeat(views_.players[0], views_.user);
        controller_->resume();
        manager().getEventDispatcher().dispatchEvents();
        // One entry per turn, from seat 0 to seat 3, with an empty string for a pass. After the
        // fourth entry the turn is back at seat 0, with seat 1's Fours still to beat.
        for (const char* set : {"3s 3c", "4s 4c", "", ""}) {
            if (*set == '\0') {
                controller_->processCommand(engine::thirteen::command::Pass());
            } else {
                controller_->processCommand(engine::thirteen::command::Play(cards(set)));
            }
            manager().getEventDispatcher().dispatchEvents();
            // Time has to be advanced by hand between moves, or the animations started by one play
            // would still be under way at the next.
            stage_.kit().stepSeconds(0.8f);
        }
        for (CardSprite* sprite : views_.user->getHandCardSprites()) {
            // The sprites are picked by card, not by position, so the selection does not depend on
            // how the row is ordered.
            if (cards("Qs Qd").contains(sprite->getCard())) {
                views_.user->selectCard(sprite, UserPlayer::SelectSeconds, UserPlayer::SelectLift);
            }
        }
        stage_.kit().stepSeconds(0.3f);
    }

    // A card face: a light, nearly white pixel, unlike the felt.
    bool cardAt(const stage::Vec2& point) const {
        const stage::OffscreenStage::Pixel pixel = stage_.at(point.x, point.y);
        // The felt (20, 96, 52) fails all three limits, while pure white passes them. The limits
        // fall from red to blue, so a slightly warm white still counts as a card.
        return pixel.r > 200 && pixel.g > 190 && pixel.b > 170;
    }

    static constexpr stage::Color3B kFelt{20, 96, 52};
    stage::OffscreenStage stage_;
    // Starting values for the settings, keyed by id and an empty second part. The face style is
    // missing here because SetUp stores it from the test parameter.
    MemoryStore store_{{{{DataId::Language, ""}, "0"}, {{DataId::DemoGame, ""}, "0"}, {{DataId::LuckyStar, ""}, "0"},
                        {{DataId::CardBackStyle, ""}, "0"}, {{DataId::ShowRemainingCards, ""}, "1"},
                        {{DataId::BettingLevel, ""}, "0"}}};
    // Not owned: valid from setController in SetUp until resetController in TearDown.
    engine::thirteen::ThirteenController* controller_ = nullptr;
    testing::TableViews views_;
};

TEST_P(TablePictureTest, TheHandAndTheCentreSetAreDrawn) {
    dealAndPlay();
    stage_.drawFrame();
    const auto [face, language] = GetParam();
    const std::string name = "table-face-" + std::to_string(face) + "-" + language + ".png";
    // Fatal on purpose, since the next line dereferences the frame.
    ASSERT_NE(stage_.frame(), nullptr);
    stage_.frame()->saveToFile((std::filesystem::current_path() / name).string());

    // A point close to the left edge, away from the seats and the centre. The exact match on green
    // also shows that nothing translucent was blended over the felt there.
    const stage::OffscreenStage::Pixel felt = stage_.at(5, 250);
    EXPECT_EQ(felt.g, kFelt.g) << "the felt shows where nothing lies";
    EXPECT_TRUE(views_.user->getPlayButton()->isVisible());
    EXPECT_TRUE(views_.user->getPlayButton()->isEnabled()) << "two Queens beat two Fours";
    // Each card of the hand where no card above it covers it and neither face style draws: near
    // its lower left corner.
    for (const CardSprite* sprite : views_.user->getHandCardSprites()) {
        // The offset is in the sprite's own space, so for the two selected Queens the sampled
        // point rises with the card.
        const stage::Vec2 corner = sprite->convertToWorldSpace(stage::Vec2(8, 16));
        EXPECT_TRUE(cardAt(corner)) << engine::getDescription(sprite->getCard()) << " at " << corner.x << "," << corner.y;
    }
    const CardSpriteCollection* centre = views_.deck->getCurrentCollection();
    ASSERT_NE(centre, nullptr);
    // The centre must show seat 1's answer and no longer the pair of Threes that seat 0 led.
    ASSERT_EQ(centre->getCollection(), cards("4s 4c"));
    for (const CardSprite* sprite : centre->getCardSprites()) {
        const stage::Vec2 middle = sprite->convertToWorldSpace(stage::Vec2(sprite->getContentSize().width / 2, 10));
        EXPECT_TRUE(cardAt(middle)) << engine::getDescription(sprite->getCard());
    }
}

// Two styles times two languages give four runs, each writing a picture under its own file name.
INSTANTIATE_TEST_SUITE_P(FaceStylesAndLanguages, TablePictureTest,
                         ::testing::Combine(::testing::Values(0u, 1u), ::testing::Values(std::string("vi"), std::string("en"))),
                         [](const auto& info) {
                             // Gives names such as Face1_en; GoogleTest accepts only letters,
                             // digits and underscores in them.
                             return "Face" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

} // namespace
} // namespace dravlon
