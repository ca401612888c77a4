#pragma once

#include <array>
#include <string>
#include <vector>

#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class Button;
class ScrollView;
} // namespace stage::ui

namespace dravlon {

// The rules in four tabs, read from "common/TutorialDialog": the general rules as one text, the
// card combinations and the instant wins as rows with sample hands, the bomb rules as rows of
// text; and a button that starts the demonstration deal. The open tab's button is disabled. The
// device back key does not reach it; its own back button closes it. It adds no dim layer.
//
//     TutorialDialog::openNode()->show(kx::dialog::Dialog::TopLevel);
class TutorialDialog : public kx::dialog::Dialog,
                       public designer::NodeLoaderListener,
                       public designer::MemberAssigner,
                       public designer::SelectorResolver {
public:
    enum Tab : unsigned { GeneralRules = 0, CardRanks = 1, BombRules = 2, InstantWins = 3 };
    static constexpr unsigned TabCount = 4;

    static constexpr const char* FileName = "common/TutorialDialog";
    static constexpr const char* ClassName = "TutorialDialog";
    static constexpr const char* ScreenName = "Tutorial dialog";
    // The gap between two rows, as a part of a row's height.
    static constexpr float RowGap = 0.05f;
    static constexpr float GeneralRulesWidth = 0.8f;
    static constexpr float GeneralRulesFontSize = 16;
    static constexpr const char* GeneralRulesFont = "Arial";

    // The dialog, loaded and not shown, showing the general rules; null when the file has no root
    // of this class.
    static TutorialDialog* openNode();
    // For the loader only.
    static TutorialDialog* create();

    void onEnter() override;
    void onExit() override;

    void onBackButtonPressed();
    void onTabButtonPressed(Tab tab);
    void onButtonDemoPressed();
    // Builds the rows of the tab and shows them; every other tab's button is enabled.
    void switchTab(Tab tab);
    // The rows top first, `RowGap` of a row's height between them, in the list.
    void updateItemList(const std::vector<stage::Node*>& rows);

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    Tab getCurrentTab() const { return currentTab_; }
    stage::ui::ScrollView* getItemContainer() const { return itemContainer_; }
    stage::ui::Button* getTabButton(Tab tab) const { return tabButtons_[tab]; }

protected:
    TutorialDialog() = default;

private:
    std::vector<stage::Node*> makeRows(Tab tab) const;

    stage::ui::ScrollView* itemContainer_ = nullptr;
    std::array<stage::ui::Button*, TabCount> tabButtons_{};
    Tab currentTab_ = GeneralRules;
    bool demoStarted_ = false;
};

} // namespace dravlon
