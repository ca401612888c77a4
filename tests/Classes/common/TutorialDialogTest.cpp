/*
 * Checks the tutorial dialog from its sample hands up to the scene change started by its demo
 * button. The fixture stores the card styles, opens the dialog and reads its rows from top to
 * bottom, so tests can compare them with tables indexed by row or type. The samples are tested
 * against the rules engine itself, so a hand that does not hold the combination it stands for
 * fails. Instant-win hands are drawn at random from a shared generator, which tests seed when they
 * need a fixed sequence. The last test stands apart from the fixture and saves pictures of the
 * tabs.
 */
#include "Classes/common/TutorialDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/TutorialBombRuleItem.h"
#include "Classes/common/TutorialCardRankItem.h"
#include "Classes/common/TutorialInstantWinItem.h"
#include "Classes/common/TutorialSamples.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/Generator.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/common/DialogPictures.h"
#include "tests/Classes/common/RecordingAnalytics.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::thirteen::Checker;
using engine::thirteen::Generator;
using kx::dialog::Dialog;
using ::testing::ElementsAre;

// Builds the collection type that the rules engine takes from the plain card codes of a sample.
CardCollection collectionOf(const std::vector<unsigned>& codes) {
    CardCollection cards;
    for (const unsigned code : codes) {
        cards.insert(engine::core::Card(code));
    }
    return cards;
}

// The card pictures of a row's "nodeCard", in order.
std::vector<const CardSprite*> cardsOf(const stage::Node* node) {
    std::vector<const CardSprite*> cards;
    for (const stage::Node* child : node->getChildren()) {
        // A child that is not a CardSprite becomes a null entry instead of being skipped, so the
        // list keeps the size and order of the children and an index still matches the sample's
        // card.
        cards.push_back(dynamic_cast<const CardSprite*>(child));
    }
    return cards;
}

class TutorialDialogTest : public BuiltResourcesFixture {
protected:
    TutorialDialogTest() {
        // The styles are stored before any dialog opens, so the cards and the table find a value
        // for them.
        for (const DataId::Value id : {DataId::Background, DataId::CardFrontStyle, DataId::CardBackStyle}) {
            store.put(id, "0");
        }
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
    }
    // The recorder refers to screens, which is still alive here because members are destroyed only
    // after this body.
    ~TutorialDialogTest() override { ServiceLocator::deregisterAnalytics(); }

    // The result is held by a RefPtr, so a test can still use the dialog after it has been closed
    // and left the stack.
    stage::RefPtr<TutorialDialog> open() {
        TutorialDialog* dialog = TutorialDialog::openNode();
        EXPECT_NE(dialog, nullptr);
        dialog->show(Dialog::TopLevel);
        kit.step(2);
        return dialog;
    }
    // Heights grow upwards, so sorting by falling y puts the top row first. The children are
    // copied into a new vector, which leaves the container's own order alone. Hidden rows are
    // included.
    static std::vector<stage::Node*> rows(const TutorialDialog* dialog) {
        std::vector<stage::Node*> found(dialog->getItemContainer()->getInnerContainer()->getChildren());
        std::sort(found.begin(), found.end(),
                  [](const stage::Node* a, const stage::Node* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    // The position in the result is the numeric value of the tab, so {false, true, true, true}
    // means that only tab 0 is disabled.
    static std::vector<bool> enabledTabs(const TutorialDialog* dialog) {
        std::vector<bool> enabled;
        for (unsigned tab = 0; tab < TutorialDialog::TabCount; ++tab) {
            enabled.push_back(dialog->getTabButton(static_cast<TutorialDialog::Tab>(tab))->isEnabled());
        }
        return enabled;
    }
    // The position is relative to the parent, which therefore does the conversion to the world
    // point that is tapped.
    void tap(const stage::Node* node) {
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.step(3);
    }

    std::vector<std::string> screens;
};

TEST_F(TutorialDialogTest, OpeningShowsTheGeneralRulesWithTheirTabDisabled) {
    stage::RefPtr<TutorialDialog> dialog = open();
    EXPECT_EQ(assertionLines("Classes/common/Tutorial"), 0u);
    EXPECT_THAT(screens, ElementsAre("Tutorial dialog"));
    EXPECT_EQ(dialog->getCurrentTab(), TutorialDialog::GeneralRules);
    EXPECT_THAT(enabledTabs(dialog.get()), ElementsAre(false, true, true, true));
    const std::vector<stage::Node*> list = rows(dialog.get());
    ASSERT_EQ(list.size(), 1u);
    auto* text = dynamic_cast<MultilingualLabel*>(list[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getKey(), "tutorial_general_rule_description");
    EXPECT_EQ(text->getTextAreaSize().width, 0.8f * dialog->getContentSize().width);
    EXPECT_EQ(text->getFontSize(), 16);
    EXPECT_EQ(text->getAnchorPoint(), stage::Vec2(0.5f, 0.5f));
}

TEST_F(TutorialDialogTest, EachTabShowsItsRowsTopFirstAndDisablesOnlyItsButton) {
    stage::RefPtr<TutorialDialog> dialog = open();
    struct Case {
        TutorialDialog::Tab tab;
        const stage::ui::Button* button;
        std::size_t rows;
    };
    // The general rules come last because the dialog opens on them with their button disabled; by
    // then the earlier taps have enabled it again.
    const Case cases[] = {{TutorialDialog::CardRanks, dialog->getTabButton(TutorialDialog::CardRanks), 6},
                          {TutorialDialog::BombRules, dialog->getTabButton(TutorialDialog::BombRules), 4},
                          {TutorialDialog::InstantWins, dialog->getTabButton(TutorialDialog::InstantWins), 8},
                          {TutorialDialog::GeneralRules, dialog->getTabButton(TutorialDialog::GeneralRules), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Clearing the list first makes the check below count the click of this tap alone.
        played.clear();
        tap(c.button);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        EXPECT_EQ(dialog->getCurrentTab(), c.tab);
        std::vector<bool> expected(TutorialDialog::TabCount, true);
        expected[c.tab] = false;
        EXPECT_EQ(enabledTabs(dialog.get()), expected);
        const std::vector<stage::Node*> list = rows(dialog.get());
        ASSERT_EQ(list.size(), c.rows);
        const stage::ui::ScrollView* view = dialog->getItemContainer();
        const float h = list[0]->getContentSize().height;
        const float n = static_cast<float>(c.rows);
        // Each row takes 1.05 times its height, which leaves a gap of a twentieth. Six rows of
        // height 40 need 6 * 42 = 252; if the view is taller than that, the container takes the
        // view's height.
        EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, std::max(1.05f * h * n, view->getContentSize().height));
        for (std::size_t j = 0; j < list.size(); ++j) {
            // Positions are row centres counted from the bottom. With four rows of height 40, the
            // top one (j = 0) lies at 40 * (1.05 * 3 + 0.5) = 146 and the last one (j = 3) at 40 *
            // 0.5 = 20.
            EXPECT_FLOAT_EQ(list[j]->getPositionY(), h * (1.05f * (n - 1 - static_cast<float>(j)) + 0.5f));
            EXPECT_FLOAT_EQ(list[j]->getPositionX(), view->getContentSize().width / 2);
        }
        EXPECT_FALSE(view->isBounceEnabled());
        EXPECT_EQ(view->getDirection(), stage::ui::ScrollView::Direction::Vertical);
        EXPECT_EQ(view->getScrollBarPositionFromCorner(), stage::Vec2(5, 10));
    }
    EXPECT_EQ(assertionLines("Classes/common/Tutorial"), 0u);
}

TEST_F(TutorialDialogTest, TheRowsCarryTheirNumbersKeysAndKinds) {
    stage::RefPtr<TutorialDialog> dialog = open();
    dialog->switchTab(TutorialDialog::CardRanks);
    // The shown order is not the order of the types: the row numbered 4 carries type 5, and rows 5
    // and 6 carry types 3 and 4.
    const std::vector<unsigned> cardRankTypes = {0, 1, 2, 5, 3, 4};
    std::vector<stage::Node*> list = rows(dialog.get());
    for (std::size_t j = 0; j < list.size(); ++j) {
        auto* row = dynamic_cast<TutorialCardRankItem*>(list[j]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getNumberText()->getString(), std::to_string(j + 1));
        EXPECT_EQ(row->getType(), cardRankTypes[j]);
        EXPECT_EQ(row->getDescriptionText()->getKey(), row->getTitleText()->getKey() + "_2");
    }
    dialog->switchTab(TutorialDialog::BombRules);
    list = rows(dialog.get());
    // The last key appears twice because the fourth row is built like the third but hidden. It
    // still counts as a row, so the tab has four children of which three are visible.
    const char* bombKeys[] = {"tutorial_bomb_rules_foak", "tutorial_bomb_rules_three_sequential",
                              "tutorial_bomb_rules_four_sequential", "tutorial_bomb_rules_four_sequential"};
    for (std::size_t j = 0; j < list.size(); ++j) {
        auto* row = dynamic_cast<TutorialBombRuleItem*>(list[j]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getDescriptionText()->getKey(), bombKeys[j]);
        EXPECT_EQ(row->isVisible(), j < 3) << "the list ends with one empty row";
    }
    dialog->switchTab(TutorialDialog::InstantWins);
    list = rows(dialog.get());
    for (std::size_t j = 0; j < list.size(); ++j) {
        auto* row = dynamic_cast<TutorialInstantWinItem*>(list[j]);
        ASSERT_NE(row, nullptr);
        // Unlike the card ranks, the instant wins are listed in the order of their types, so the
        // row index is the type.
        EXPECT_EQ(row->getType(), j);
        EXPECT_EQ(row->getDescriptionText()->getKey(), row->getTitleText()->getKey() + "_2");
        EXPECT_EQ(row->getCardNode()->getChildrenCount(), 13u);
    }
}

TEST_F(TutorialDialogTest, EveryCardCombinationSampleIsTheCombinationItNames) {
    using Predicate = bool (*)(CardCollection);
    // Both tables are indexed by the sample's type, so their order must follow it. Types 0 and 1
    // share a rule and differ only in size, eight cards against six.
    const Predicate rules[] = {Checker::isDoubleSequence, Checker::isDoubleSequence, Checker::isFourOfAKind,
                               Checker::isTriple,         Checker::isPair,           Checker::isSequence};
    const std::size_t sizes[] = {8, 6, 4, 3, 2, 5};
    for (CardRankType type = 0; type < TutorialSamples::CardRankTypes; ++type) {
        SCOPED_TRACE(type);
        const TutorialSample sample = TutorialSamples::cardRankSample(type);
        // The four sequential pairs are shown without a highlight: the whole hand is the set.
        const std::vector<unsigned>& set = sample.highlighted.empty() ? sample.normal : sample.highlighted;
        EXPECT_EQ(set.size(), sizes[type]);
        EXPECT_TRUE(rules[type](collectionOf(set)));
        // Every sample fills a hand of eight: a pair has two highlighted and six normal cards,
        // while type 0 has none highlighted and eight normal.
        EXPECT_EQ(sample.highlighted.size() + sample.normal.size(), 8u);

        // The same two text keys serve for every type, as only the cards of the row are checked
        // here.
        stage::RefPtr<TutorialCardRankItem> row = TutorialCardRankItem::createNode(type + 1, "tutorial_card_combination_pair", "tutorial_card_combination_pair_2", type);
        ASSERT_NE(row.get(), nullptr);
        const std::vector<const CardSprite*> cards = cardsOf(row->getCardNode());
        ASSERT_EQ(cards.size(), 8u);
        // Cards overlap, each one starting a third of a card's width after the one before it.
        const float step = cards[0]->getContentSize().width / 3;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool highlighted = i < sample.highlighted.size();
            // Highlighted cards come first and the normal ones follow. For a pair, i = 1 is
            // highlighted[1] and i = 2 is normal[0].
            EXPECT_EQ(cards[i]->getCard().getCode(),
                      highlighted ? sample.highlighted[i] : sample.normal[i - sample.highlighted.size()]);
            EXPECT_EQ(cards[i]->getState(), highlighted ? CardState::Highlighted : CardState::Normal);
            EXPECT_EQ(cards[i]->getPosition(), stage::Vec2(step * static_cast<float>(i), 0));
        }
    }
}

TEST_F(TutorialDialogTest, EveryInstantWinSampleIsThirteenDifferentCardsHoldingItsInstantWin) {
    using Finder = bool (Generator::*)(CardCollection&) const;
    // The entry at index type is the search that must succeed on that type's hand, so the order of
    // this table is tied to the order of the types.
    const Finder finders[] = {&Generator::findDragonHead,         &Generator::findSameColors,
                              &Generator::findSixSequentialPairs, &Generator::findSixPairs,
                              &Generator::findFiveSequentialPairs, &Generator::findFourTwos,
                              &Generator::findFourThrees,          &Generator::findThreeSequentialPairs};
    // The hands are random, so one draw could pass by luck. Sixty seeds with eight types give 480
    // hands, and the trace names the seed and type of a failing one.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TutorialSamples::seed(seed);
        for (InstantWinType type = 0; type < TutorialSamples::InstantWinTypes; ++type) {
            SCOPED_TRACE(std::to_string(seed) + "/" + std::to_string(type));
            const TutorialSample sample = TutorialSamples::instantWinSample(type);
            std::vector<unsigned> all = sample.highlighted;
            all.insert(all.end(), sample.normal.begin(), sample.normal.end());
            ASSERT_EQ(all.size(), 13u);
            // A set drops repeated codes, so a size of 13 proves that the highlighted and the
            // filler cards do not overlap either.
            EXPECT_EQ(std::set<unsigned>(all.begin(), all.end()).size(), 13u) << "no card twice";
            for (const unsigned code : sample.normal) {
                EXPECT_NE(code % 4, 3u) << "a filler card is never a heart";
            }
            EXPECT_TRUE(std::is_sorted(sample.highlighted.begin(), sample.highlighted.end()));
            EXPECT_TRUE(std::is_sorted(sample.normal.begin(), sample.normal.end()));
            CardCollection found;
            // The search gets the whole hand, not just the highlighted part, so it shows that the
            // thirteen cards together hold the instant win.
            EXPECT_TRUE((Generator(collectionOf(all)).*finders[type])(found));
        }
    }
}

TEST_F(TutorialDialogTest, ASeedPinsTheInstantWinHandsAndANewRowDrawsAgain) {
    // Two draws follow one seeding, so the second comes from a later state of the generator.
    // Seeding with the same number again must bring back the first hand, not the second.
    TutorialSamples::seed(7);
    const TutorialSample first = TutorialSamples::instantWinSample(0);
    const TutorialSample second = TutorialSamples::instantWinSample(0);
    TutorialSamples::seed(7);
    EXPECT_EQ(TutorialSamples::instantWinSample(0).highlighted, first.highlighted);
    EXPECT_NE(second.highlighted, first.highlighted) << "the dragon changes from row to row";

    stage::RefPtr<TutorialInstantWinItem> row = TutorialInstantWinItem::createNode("tutorial_instant_win_six_pairs", "tutorial_instant_win_six_pairs_2", 4);
    ASSERT_NE(row.get(), nullptr);
    const std::vector<const CardSprite*> cards = cardsOf(row->getCardNode());
    ASSERT_EQ(cards.size(), 13u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getPosition(), stage::Vec2(17.0f * static_cast<float>(i), 0));
        // Type 4 is the hand with five sequential pairs, hence ten highlighted cards followed by
        // three normal ones.
        EXPECT_EQ(cards[i]->getState(), i < 10 ? CardState::Highlighted : CardState::Normal);
    }
}

TEST_F(TutorialDialogTest, TheDemoButtonOpensTheTableOnce) {
    stage::RefPtr<TutorialDialog> dialog = open();
    // Set to false first, so the true read after the press can only come from the press.
    kx::set<data::DemoGame>(false);
    played.clear();
    dialog->onButtonDemoPressed();
    kit.step(2);
    const stage::Scene* fade = stage::Director::getInstance()->getRunningScene();
    EXPECT_NE(fade, scene);
    EXPECT_TRUE(kx::get<data::DemoGame>());
    // This press comes while the fade is still running. It must leave the running scene as it is,
    // although the button still makes its sound, which is why two clicks are expected below.
    dialog->onButtonDemoPressed();
    kit.step(2);
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), fade) << "no second table";
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick, SoundEffect::ButtonClick));
    // The extra half second takes the clock past the end of the fade, when the running scene is no
    // longer the transition but the table.
    kit.stepSeconds(GameScene::FadeDuration + 0.5f);
    const stage::Scene* table = stage::Director::getInstance()->getRunningScene();
    EXPECT_NE(table, fade) << "the fade ended in the table's scene";
    EXPECT_NE(table, scene);
}

TEST_F(TutorialDialogTest, OnlyItsOwnBackButtonClosesIt) {
    stage::RefPtr<TutorialDialog> dialog = open();
    kit.pressBack();
    kit.step(3);
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialog(), dialog.get()) << "the device key does not reach it";
    const stage::Node* close = dialog->getChildByName("close");
    ASSERT_NE(close, nullptr);
    // Emptied here so that the single click expected below belongs to the close button.
    played.clear();
    tap(close);
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialog(), nullptr);
}

// Each tab in Vietnamese and English: tutorial-<tab>-vi.png and tutorial-<tab>-en.png in the
// test's folder of the build tree.
TEST(TutorialPictures, EveryTabInBothLanguages) {
    // A plain TEST without the fixture: DialogPictures sets up what is needed for drawing, and the
    // test is skipped, not failed, where no context can be had.
    DialogPictures pictures;
    if (!pictures.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    // A fixed seed keeps the random instant-win hands the same from run to run, so the pictures
    // can be compared.
    TutorialSamples::seed(3);
    TutorialDialog* dialog = TutorialDialog::openNode();
    ASSERT_NE(dialog, nullptr);
    dialog->show(Dialog::TopLevel);
    // Indexed by the tab's number, so the order must follow the Tab enumeration.
    const char* names[] = {"general", "sets", "bombs", "instant-wins"};
    // One dialog serves both languages. The language is set before the tabs are gone through, so
    // each tab is selected anew under it and then saved.
    for (const auto& [language, suffix] : PictureLanguages) {
        DialogPictures::setLanguage(language);
        for (unsigned tab = 0; tab < TutorialDialog::TabCount; ++tab) {
            dialog->switchTab(static_cast<TutorialDialog::Tab>(tab));
            EXPECT_TRUE(pictures.save(std::string("tutorial-") + names[tab] + "-" + suffix + ".png"));
        }
    }
}

} // namespace
} // namespace dravlon
