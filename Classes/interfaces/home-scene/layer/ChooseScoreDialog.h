#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class Text;
class Widget;
} // namespace stage::ui

namespace dravlon {

// The chooser of a score match's goal, read from "common/ChooseScoreDialog": four goals (21, 31,
// 51 and 81 points) and a row with the user's VIP level in its colour and an information button
// that leads to the VIP benefits once this dialog has gone. A goal stores its number (1 to 4) and
// opens a new score match, once: later presses while the scene changes or the dialog closes open
// nothing.
class ChooseScoreDialog : public kx::dialog::Dialog,
                          public kx::BackButtonListener<ChooseScoreDialog>,
                          public designer::NodeLoaderListener,
                          public designer::MemberAssigner,
                          public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/ChooseScoreDialog";
    static constexpr const char* ClassName = "ChooseScoreDialog";
    static constexpr const char* ScreenName = "Choose score dialog";
    static constexpr int GoalCount = 4;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static ChooseScoreDialog* openNode();
    // For the loader only.
    static ChooseScoreDialog* create();

    // Goals 1 to 4.
    void onModeButtonPressed(int goal);
    // Closes this dialog, then opens the VIP benefits.
    void onInfoButtonPressed();
    void onBackButtonPressed() override;
    // The level of the stored VIP stars.
    void updateVipLabel();
    void updateVipLabel(int level);

    bool init() override;
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::Widget* getVipLayer() const { return vipLayer_; }
    stage::ui::Text* getVipLabel() const { return vipLabel_; }
    bool isLeaving() const { return leaving_; }

protected:
    ChooseScoreDialog() = default;

private:
    stage::ui::Widget* vipLayer_ = nullptr;
    stage::ui::Text* vipLabel_ = nullptr;
    // Set by the first goal or the information button: the scene changes or the dialog closes,
    // and nothing more opens.
    bool leaving_ = false;
};

} // namespace dravlon
