#pragma once

#include <string>

#include "Classes/agents/AppRate.h"
#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace dravlon {

// Asks the user to rate the app, read from "common/AppRateDialog". Each of its three buttons
// hands its answer to the rating manager, which stores it, and closes the prompt (one answer per
// prompt, however quick the taps); the back key closes it without an answer, so the prompt may
// come again.
class AppRateDialog : public kx::dialog::Dialog,
                      public kx::BackButtonListener<AppRateDialog>,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner,
                      public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/AppRateDialog";
    static constexpr const char* ClassName = "AppRateDialog";
    static constexpr const char* ScreenName = "App rate dialog";

    // The prompt, loaded and not shown; null when the file has no root of this class.
    static AppRateDialog* openNode();
    // For the loader only.
    static AppRateDialog* create();

    void onRateButtonPressed();
    void onRemindButtonPressed();
    void onDeclineButtonPressed();
    void onBackButtonPressed() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

protected:
    AppRateDialog() = default;

private:
    void answer(AppRate rate);

    bool answered_ = false;
};

} // namespace dravlon
