#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace dravlon {

// Asks whether to quit the app, read from "common/ExitDialog". Yes ends the app through the
// platform agent; no and the back key close the question. Leaving it hides any native ad.
class ExitDialog : public kx::dialog::Dialog,
                   public kx::BackButtonListener<ExitDialog>,
                   public designer::NodeLoaderListener,
                   public designer::MemberAssigner,
                   public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/ExitDialog";
    static constexpr const char* ClassName = "ExitDialog";
    static constexpr const char* ScreenName = "Exit dialog";

    // The question, loaded and not shown; null when the file has no root of this class.
    static ExitDialog* openNode();
    // For the loader only.
    static ExitDialog* create();

    void onYesButtonPressed();
    void onNoButtonPressed();
    void onBackButtonPressed() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::Node* getBackgroundSprite() const { return backgroundSprite_; }
    stage::Node* getAdsSpace() const { return adsSpace_; }
    stage::Node* getReservedForAds() const { return reservedForAds_; }

protected:
    ExitDialog() = default;

private:
    stage::Node* backgroundSprite_ = nullptr;
    stage::Node* adsSpace_ = nullptr;
    stage::Node* reservedForAds_ = nullptr;
};

} // namespace dravlon
