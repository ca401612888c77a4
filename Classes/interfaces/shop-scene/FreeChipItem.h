#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}
namespace stage::ui {
class Button;
class Text;
} // namespace stage::ui

namespace dravlon {

class PendingIndicator;

// The first row of the shop, read from "shop-dialog/FreeChipItem": the free chips for watching an
// ad (the shop's free-chip offer), with the waiting indicator while the ad runs.
class FreeChipItem : public stage::ui::Widget,
                     public designer::NodeLoaderListener,
                     public designer::MemberAssigner,
                     public designer::SelectorResolver {
public:
    using ActionCallback = std::function<void(FreeChipItem*)>;

    static constexpr const char* FileName = "shop-dialog/FreeChipItem";
    static constexpr const char* ClassName = "FreeChipItem";

    // The row, loaded; null when the file has no root of this class.
    static FreeChipItem* createNode();
    // For the loader only.
    static FreeChipItem* create();
    ~FreeChipItem() override;

    bool init() override;
    void addActionCallback(ActionCallback callback);
    void onActionButtonPressed();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::Sprite* getChipIcon() const { return chipIcon_; }
    stage::ui::Text* getRewardedMoney() const { return rewardedMoney_; }
    stage::ui::Button* getActionButton() const { return actionButton_; }
    PendingIndicator& getIndicator() const { return *indicator_; }

protected:
    FreeChipItem() = default;

private:
    stage::Sprite* chipIcon_ = nullptr;
    stage::ui::Text* rewardedMoney_ = nullptr;
    stage::ui::Button* actionButton_ = nullptr;
    std::vector<ActionCallback> actionCallbacks_;
    std::unique_ptr<PendingIndicator> indicator_;
};

} // namespace dravlon
