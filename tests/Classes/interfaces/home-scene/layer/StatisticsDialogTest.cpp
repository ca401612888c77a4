/*
 * Checks the dialog that lists four stored counters as rows of a title and a value. The fixture
 * puts zeros in the in-memory store, a test may then set counters, and open() shows the dialog,
 * which reads them as it enters. The tests compare the rows' texts, their layout around the window
 * centre and what happens when a counter changes or the dialog enters a second time. Order
 * matters: a counter has to be set before the dialog enters to be seen in its row.
 */
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/StoredData.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/home-scene/layer/PromptDialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;

class StatisticsDialogTest : public PromptDialogFixture {
protected:
    // A fresh save file answers its defaults.
    StatisticsDialogTest() {
        for (unsigned id : {data::Wins::dataId, data::Losses::dataId, data::ChoppedTwos::dataId,
                            data::InstantWins::dataId, data::Background::dataId}) {
            store.put(id, "0");
        }
    }

    stage::RefPtr<StatisticsDialog> open() {
        stage::RefPtr<StatisticsDialog> dialog = StatisticsDialog::openNode();
        // A null node skips show() and reaches the test's ASSERT_NE as it is.
        if (dialog) {
            dialog->show(kx::dialog::Dialog::TopLevel);
            kit.step(3);
        }
        return dialog;
    }

    static std::vector<std::string> titles(const StatisticsDialog& dialog) {
        std::vector<std::string> texts;
        // A row is a pair, with the title first and the value second. The texts are returned in
        // the order of the rows, so ElementsAre also checks that order.
        for (const StatisticsDialog::Row& row : dialog.getRows()) {
            texts.push_back(row.first->getString());
        }
        return texts;
    }

    static std::vector<std::string> values(const StatisticsDialog& dialog) {
        std::vector<std::string> texts;
        for (const StatisticsDialog::Row& row : dialog.getRows()) {
            texts.push_back(row.second->getString());
        }
        return texts;
    }

    // The texts that the dialog added beside those of its file (which are named).
    static unsigned rowLabelsIn(const StatisticsDialog& dialog) {
        unsigned count = 0;
        for (stage::Node* child : dialog.getChildren()) {
            // Counts a child only if it is a text without a name. Titles and values both count, so
            // four rows give 8.
            count += dynamic_cast<stage::ui::Text*>(child) != nullptr && child->getName().empty() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(StatisticsDialogTest, AFreshSaveFileShowsFourZeroRowsInTheCurrentLanguageAroundTheWindowCentre) {
    stage::RefPtr<StatisticsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_THAT(titles(*dialog), ElementsAre("Số ván thắng", "Số ván thua", "Số lần chặt heo", "Số lần tới trắng"));
    EXPECT_THAT(values(*dialog), ElementsAre("0", "0", "0", "0"));

    const stage::Size window = stage::Director::getInstance()->getWinSize();
    const float cx = window.width / 2;
    const float cy = window.height / 2;
    // The rows are 40 apart and symmetric about the centre: 60 and 20 above it, then 20 and 60
    // below.
    const float rowY[] = {cy + 60, cy + 20, cy - 20, cy - 60};
    for (unsigned i = 0; i < dialog->getRows().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [title, value] = dialog->getRows()[i];
        EXPECT_EQ(title->getParent(), dialog.get());
        EXPECT_EQ(value->getParent(), dialog.get());
        EXPECT_FLOAT_EQ(title->getPosition().x, cx - 150);
        EXPECT_FLOAT_EQ(value->getPosition().x, cx + 150);
        EXPECT_FLOAT_EQ(title->getPosition().y, rowY[i]);
        EXPECT_FLOAT_EQ(value->getPosition().y, rowY[i]);
        // The title is anchored at its left edge and the value at its right edge. The texts
        // therefore grow inward from the two sides of a block 300 wide, and a longer number does
        // not move the right margin.
        EXPECT_EQ(title->getAnchorPoint(), stage::Vec2(0, 0.5f));
        EXPECT_EQ(value->getAnchorPoint(), stage::Vec2(1, 0.5f));
        // The cast gives both elements of the braced list the same type, without which the loop's
        // range could not be deduced.
        for (const stage::ui::Text* label : {static_cast<stage::ui::Text*>(title), value}) {
            EXPECT_EQ(label->getFontName(), "MyriadPro-BoldCond.ttf");
            EXPECT_FLOAT_EQ(label->getFontSize(), 20);
            const stage::Label* renderer = label->getLabel();
            EXPECT_TRUE(renderer->isShadowEnabled());
            EXPECT_EQ(renderer->getShadowOffset(), stage::Size(1, -1));
            EXPECT_EQ(renderer->getShadowBlurRadius(), 0);
            EXPECT_TRUE(renderer->isOutlineEnabled());
            EXPECT_EQ(renderer->getOutlineSize(), 1);
        }
    }
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        EXPECT_EQ(dynamic_cast<stage::LayerColor*>(child), nullptr) << "no dim layer";
    }
    EXPECT_THAT(screens, ElementsAre("Statistics dialog"));
    EXPECT_EQ(assertionLines(""), 0u);
}

TEST_F(StatisticsDialogTest, ShowsEachCounterInItsRowAsStoredWhenTheDialogEnters) {
    kx::set<data::Wins>(12);
    kx::set<data::Losses>(30);
    // This value is above 2147483647, the largest signed 32-bit number, but fits in an unsigned
    // one. A conversion through int on the way to the label would show it as negative.
    kx::set<data::ChoppedTwos>(4000000000u);
    kx::set<data::InstantWins>(7);
    stage::RefPtr<StatisticsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_THAT(values(*dialog), ElementsAre("12", "30", "4000000000", "7"));

    // The rows are a snapshot taken on entering, so a counter stored later leaves the open dialog
    // at 12, even after some frames.
    kx::set<data::Wins>(13);
    kit.step(3);
    EXPECT_EQ(values(*dialog)[0], "12");
}

TEST_F(StatisticsDialogTest, EnteringAgainRebuildsTheFourRowsFromTheCounters) {
    stage::RefPtr<StatisticsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    kx::set<data::Wins>(5);
    // The parent is read before the removal, as the dialog has none afterwards. The dialog itself
    // survives being detached because the test's RefPtr still holds it.
    stage::RefPtr<stage::Node> parent(dialog->getParent());
    dialog->removeFromParent();
    parent->addChild(dialog.get());
    EXPECT_EQ(dialog->getRows().size(), 4u);
    // Four titles and four values. If the rows of the first entry were left in place, there would
    // be 16.
    EXPECT_EQ(rowLabelsIn(*dialog), 8u);
    EXPECT_THAT(values(*dialog), ElementsAre("5", "0", "0", "0"));
    // The screen is recorded on each entry, so one dialog object gives two entries here.
    EXPECT_THAT(screens, ElementsAre("Statistics dialog", "Statistics dialog"));
}

TEST_F(StatisticsDialogTest, TheCloseButtonAndTheBackKeyCloseItWithOneClick) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        // Sounds from the previous round would otherwise count against the single click expected
        // below.
        played.clear();
        stage::RefPtr<StatisticsDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        if (backKey) {
            kit.pressBack();
            kit.step(3);
        } else {
            tap(dialog->getChildByName("close"));
        }
        EXPECT_EQ(topDialog<StatisticsDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    }
}

} // namespace
} // namespace dravlon
