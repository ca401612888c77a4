/*
 * Shows the game's rules in four tabs and starts the demonstration deal. After loading,
 * onNodeLoaded() opens the first tab; from then on each tab button leads through
 * onTabButtonPressed() to switchTab(), which builds the tab's rows with makeRows(), lays them out
 * with updateItemList() and disables the button of the open tab. The card and rule rows come from
 * the constant tables at the top, whose order is the order on screen. The Tab values double as
 * indices into tabButtons_, so the enum, TabCount and the bound names must change together.
 */
#include "Classes/common/TutorialDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/ItemList.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/TutorialBombRuleItem.h"
#include "Classes/common/TutorialCardRankItem.h"
#include "Classes/common/TutorialInstantWinItem.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/TutorialDialog";
const stage::Color4B GeneralRulesColour{58, 42, 24, 255};

struct CardRankRow {
    const char* titleKey;
    CardRankType type;
};
// The order here sets the row numbers, while type picks the sample hand, so the two need not
// agree: the straight is row 4 with type 5, the triple row 5 with type 3.
constexpr CardRankRow CardRankRows[] = {
    {"tutorial_card_combination_four_sequential", 0}, {"tutorial_card_combination_three_sequential", 1},
    {"tutorial_card_combination_foak", 2},            {"tutorial_card_combination_straight", 5},
    {"tutorial_card_combination_triple", 3},          {"tutorial_card_combination_pair", 4},
};

struct BombRuleRow {
    const char* titleKey;
    const char* descriptionKey;
};
constexpr BombRuleRow BombRuleRows[] = {
    {"tutorial_card_combination_foak", "tutorial_bomb_rules_foak"},
    {"tutorial_card_combination_three_sequential", "tutorial_bomb_rules_three_sequential"},
    {"tutorial_card_combination_four_sequential", "tutorial_bomb_rules_four_sequential"},
};

// The position is the InstantWinType handed to the row, so a title moved here would get another
// title's sample hand. tutorial_instant_win_quad_two stands at index 5, whose sample is cards 48
// to 51.
constexpr const char* InstantWinTitles[] = {
    "tutorial_instant_win_dragon_head",        "tutorial_instant_win_same_color",
    "tutorial_instant_win_six_sequential_pair", "tutorial_instant_win_six_pairs",
    "tutorial_instant_win_five_sequential_pair", "tutorial_instant_win_quad_two",
    "tutorial_instant_win_quad_three",          "tutorial_instant_win_three_sequential_with_three",
};

// The description of a row is its title's key followed by "_2".
std::string descriptionOf(const std::string& titleKey) {
    return titleKey + "_2";
}

} // namespace

TutorialDialog* TutorialDialog::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addScrollView()
        .addClass<TutorialDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .addBackgroundSprite()
        .read<TutorialDialog>(FileName);
}

TutorialDialog* TutorialDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) TutorialDialog());
}

void TutorialDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

void TutorialDialog::onExit() {
    Dialog::onExit();
}

void TutorialDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void TutorialDialog::onTabButtonPressed(Tab tab) {
    DialogHelpers::playClickSound();
    switchTab(tab);
}

void TutorialDialog::onButtonDemoPressed() {
    DialogHelpers::playClickSound();
    // The scene changes after a fade: a second press meanwhile opens nothing more.
    if (demoStarted_) {
        return;
    }
    // Nothing in this class clears it again, so one dialog starts at most one demonstration; an
    // ignored press still plays the click.
    demoStarted_ = true;
    // The flag and the tutorial reset come first so that both are in place when the scene is
    // opened.
    kx::set<data::DemoGame>(true);
    TutorialManager::getInstance()->resetTutorial();
    GameScene::openScene(true, engine::thirteen::PointMode::Score);
}

void TutorialDialog::switchTab(Tab tab) {
    currentTab_ = tab;
    // Rows are built anew at each switch, so returning to the instant wins draws new filler cards.
    updateItemList(makeRows(tab));
    for (unsigned index = 0; index < TabCount; ++index) {
        if (tabButtons_[index] != nullptr) {
            // With BombRules (2) open, buttons 0, 1 and 3 are enabled and 2 is disabled.
            tabButtons_[index]->setEnabled(index != currentTab_);
        }
    }
}

std::vector<stage::Node*> TutorialDialog::makeRows(Tab tab) const {
    std::vector<stage::Node*> rows;
    const auto keep = [&rows](stage::Node* row) {
        // A row whose file failed to load is left out, and the others still show.
        if (row != nullptr) {
            rows.push_back(row);
        }
    };
    switch (tab) {
    case GeneralRules: {
        MultilingualLabel* text = MultilingualLabel::create();
        // The width follows the dialog's size at this moment: 0.8 of a 1000 wide dialog is 800.
        text->setTextAreaSize({GeneralRulesWidth * getContentSize().width, 0});
        text->setFontName(GeneralRulesFont);
        text->setFontSize(GeneralRulesFontSize);
        text->setTextColor(GeneralRulesColour);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setKey("tutorial_general_rule_description");
        keep(text);
        break;
    }
    case CardRanks: {
        unsigned number = 0;
        for (const CardRankRow& row : CardRankRows) {
            // Counted up before use, so the first row is number 1; a row that fails to load still
            // uses up its number.
            keep(TutorialCardRankItem::createNode(++number, row.titleKey, descriptionOf(row.titleKey), row.type));
        }
        break;
    }
    case BombRules:
        for (const BombRuleRow& row : BombRuleRows) {
            keep(TutorialBombRuleItem::createNode(row.titleKey, row.descriptionKey));
        }
        // An empty row's height ends the list.
        if (stage::Node* spacer = TutorialBombRuleItem::createNode(BombRuleRows[2].titleKey, BombRuleRows[2].descriptionKey)) {
            // Hidden, yet still passed on as a row: three rules give four entries.
            spacer->setVisible(false);
            rows.push_back(spacer);
        }
        break;
    case InstantWins: {
        InstantWinType type = 0;
        for (const char* titleKey : InstantWinTitles) {
            keep(TutorialInstantWinItem::createNode(titleKey, descriptionOf(titleKey), type++));
        }
        break;
    }
    }
    return rows;
}

void TutorialDialog::updateItemList(const std::vector<stage::Node*>& rows) {
    ItemList::layOut(itemContainer_, rows, RowGap, false);
    if (itemContainer_ != nullptr) {
        // Done after the layout, so a new tab starts at its first row and not where the last one
        // was scrolled to.
        itemContainer_->jumpToTop();
    }
}

void TutorialDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // Goes to switchTab() directly, so opening the dialog makes no click sound.
    switchTab(GeneralRules);
}

bool TutorialDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("itemContainerWidget", itemContainer_)
        .bind("buttonGeneralRules", tabButtons_[GeneralRules])
        .bind("buttonCardRanks", tabButtons_[CardRanks])
        .bind("buttonBombRules", tabButtons_[BombRules])
        .bind("buttonInstantWinRules", tabButtons_[InstantWins])
        .isHandled();
}

designer::MenuHandler TutorialDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // Each lambda fixes its own tab: the name onButtonBombRulesPressed matches the fourth entry,
    // whose click opens BombRules.
    return SelectorBinding(selectorName)
        .bind("TutorialDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .bind("TutorialDialog::onButtonGeneralRulesPressed", [this](stage::Ref*) { onTabButtonPressed(GeneralRules); })
        .bind("TutorialDialog::onButtonCardRanksPressed", [this](stage::Ref*) { onTabButtonPressed(CardRanks); })
        .bind("TutorialDialog::onButtonBombRulesPressed", [this](stage::Ref*) { onTabButtonPressed(BombRules); })
        .bind("TutorialDialog::onButtonInstantWinPressed", [this](stage::Ref*) { onTabButtonPressed(InstantWins); })
        .bind("TutorialDialog::onButtonDemoPressed", [this](stage::Ref*) { onButtonDemoPressed(); })
        .getSelector();
}

designer::ControlHandler TutorialDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
