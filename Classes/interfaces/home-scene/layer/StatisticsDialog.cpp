/*
 * Builds a small table of stored counters in code instead of taking its rows from the designer
 * file. Each time the dialog enters, updateStats drops the old rows, adds one per counter through
 * addStats and addRow, and finally has layOutRows place them. Layout has to come last, because the
 * position of the first row depends on how many rows there are. The shared state is rows_, whose
 * raw pointers refer to labels added as children of the dialog.
 */
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.h"

#include <new>
#include <string>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

// A template lets the title and the value, which are different label classes, share one style; a
// type needs only the four methods called here.
template <typename T>
void styleRowLabel(T* label) {
    label->setFontName(StatisticsDialog::FontName);
    label->setFontSize(StatisticsDialog::FontSize);
    label->enableShadow({0, 0, 0, 255}, {1, -1}, 0);
    label->enableOutline({0, 0, 0, 255}, 1);
}

} // namespace

StatisticsDialog* StatisticsDialog::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<StatisticsDialog>(ClassName)
        .addMultilingualLabel()
        .addBackgroundSprite()
        .read<StatisticsDialog>(FileName);
}

StatisticsDialog* StatisticsDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) StatisticsDialog());
}

void StatisticsDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    updateStats();
}

void StatisticsDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void StatisticsDialog::updateStats() {
    // Old labels are removed from the dialog before the list is cleared. Without this, a second
    // entry would leave eight labels from the first visit underneath the new ones.
    for (const Row& row : rows_) {
        removeChild(row.first);
        removeChild(row.second);
    }
    rows_.clear();
    addStats<data::Wins>("statistics_dialog_wins");
    addStats<data::Losses>("statistics_dialog_losses");
    addStats<data::ChoppedTwos>("statistics_dialog_chopped_twos");
    addStats<data::InstantWins>("statistics_dialog_instant_wins");
    layOutRows();
}

// Counter is a stored-data tag, and its value must convert to the unsigned that addRow takes. The
// definition can stay in this file because the calls are all in updateStats.
template <typename Counter>
void StatisticsDialog::addStats(const std::string& titleKey) {
    addRow(titleKey, kx::get<Counter>());
}

void StatisticsDialog::addRow(const std::string& titleKey, unsigned value) {
    MultilingualLabel* title = MultilingualLabel::create();
    title->setKey(titleKey);
    styleRowLabel(title);
    stage::ui::Text* valueLabel = stage::ui::Text::create(std::to_string(value), FontName, FontSize);
    styleRowLabel(valueLabel);
    rows_.emplace_back(title, valueLabel);
    // The title is anchored at its left edge and the value at its right edge, so texts of
    // different lengths still line up in two columns. Both are centred vertically on the row's y.
    title->setAnchorPoint({0, 0.5f});
    valueLabel->setAnchorPoint({1, 0.5f});
    addChild(title);
    addChild(valueLabel);
}

void StatisticsDialog::layOutRows() {
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    const float centreX = window.width / 2;
    // Centres the block of rows on the window. Four rows of height 40 start at (4 - 1) * 40 * 0.5
    // = 60 above the middle and go on at +20, -20 and -60. The size is cast to float before 1 is
    // subtracted, so an empty list gives -1 and not a huge unsigned number.
    float y = window.height / 2 + (static_cast<float>(rows_.size()) - 1) * RowHeight * 0.5f;
    for (const Row& row : rows_) {
        row.first->setPosition(centreX - HalfRowWidth, y);
        row.second->setPosition(centreX + HalfRowWidth, y);
        y -= RowHeight;
    }
}

void StatisticsDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

// The rows are made in code, so no name from the designer file is claimed.
bool StatisticsDialog::onAssignMember(stage::Ref*, const std::string&, stage::Node*) {
    return false;
}

designer::MenuHandler StatisticsDialog::onResolveMenuItemSelector(stage::Ref* target,
                                                                  const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("StatisticsDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler StatisticsDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
