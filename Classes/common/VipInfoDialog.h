#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"

namespace stage::ui {
class ScrollView;
}

namespace dravlon {

// The VIP levels and how stars are won, read from "common/VipInfoDialog": its "infoLayer" scrolls
// as the one container of its "scrollView". Opened from the score goals (`show` at the top
// level), closing it by the back key or a touch outside brings back the score goals; opened from
// the home scene's VIP button through `showWithEmptyClose`, closing it only closes it. Dims the
// screen.
class VipInfoDialog : public kx::dialog::Dialog,
                      public kx::BackButtonListener<VipInfoDialog>,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner,
                      public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/VipInfoDialog";
    static constexpr const char* ClassName = "VipInfoDialog";
    static constexpr const char* ScreenName = "Vip info dialog";

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static VipInfoDialog* openNode();
    // For the loader only.
    static VipInfoDialog* create();
    ~VipInfoDialog() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Shows the dialog at the top level, closing without a follow-up.
    void showWithEmptyClose();
    void onBackButtonPressed() override;
    void onClickedOutside() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::ScrollView* getScrollView() const { return scrollView_; }
    stage::Node* getInfoLayer() const { return infoLayer_.get(); }
    bool reopensScoreGoals() const { return reopenChooser_; }

protected:
    VipInfoDialog() = default;

private:
    void close();

    stage::ui::ScrollView* scrollView_ = nullptr;
    stage::RefPtr<stage::Node> infoLayer_;
    bool reopenChooser_ = false;
    bool closing_ = false;
};

} // namespace dravlon
