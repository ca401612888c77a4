#pragma once

#include <string>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class EventListenerTouchOneByOne;
class LayerColor;
} // namespace stage

namespace dravlon {

// The drop-down menu under the menu button of the home scene and of the table, read from
// "common/ExpandedMenu": settings, leaderboards, achievements (no action yet), more games, the
// social page, rating and the rules. It unfolds and folds in `FoldDuration`, dims its parent
// beneath it while open, and a touch off its buttons folds it. It is a widget of its scene, not a
// dialog: its parent places it (the scenes put it at the menu button's position, one z-order
// below the button, and call `hideMenu` when `isShowed`, else `showMenu`). The dim layer is made
// once for its parent and the touch listener lives from entering to leaving, so entering again
// never doubles them.
class ExpandedMenu : public stage::ui::Widget,
                     public designer::NodeLoaderListener,
                     public designer::MemberAssigner,
                     public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/ExpandedMenu";
    static constexpr const char* ClassName = "ExpandedMenu";
    static constexpr float FoldDuration = 0.05f;
    static constexpr float LinkDelay = 0.1f;

    // The menu, loaded; null when the file has no root of this class.
    static ExpandedMenu* createNode();
    // For the loader only.
    static ExpandedMenu* create();

    void showMenu();
    void hideMenu();
    bool isShowed() const { return shown_; }

    void onButtonSettingsPressed();
    void onButtonLeaderboardPressed();
    void onButtonAchivementPressed();
    void onButtonMoreGamesPressed();
    void onButtonFacebookPressed();
    void onButtonRatingPressed();
    void onButtonHelpPressed();
    void onButtonOutsidePressed();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::LayerColor* getDimLayer() const { return dimLayer_.get(); }
    stage::EventListenerTouchOneByOne* getOutsideListener() const { return outsideListener_; }

protected:
    ExpandedMenu() = default;

private:
    void initTouchListener();
    void setOutsideListenerEnabled(bool enabled);
    void setDimmed(bool dimmed);
    void openLinkSoon(const std::string& url);

    bool shown_ = false;
    stage::RefPtr<stage::LayerColor> dimLayer_;
    stage::EventListenerTouchOneByOne* outsideListener_ = nullptr;
};

} // namespace dravlon
