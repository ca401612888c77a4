#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class ScrollView;
class Text;
} // namespace stage::ui
namespace kx::detail {
class ButtonEx;
}

namespace dravlon {

class PendingIndicator;

// The chip shop, read from "shop-dialog/ShopDialog": a list of the free-chip row and the three
// chip packs, and a free-chip button beside it. The market prices are asked for each time the
// dialog enters and fill the rows when they arrive. Dims the screen; the back key closes it.
//
//     ShopDialog::openNode()->show(kx::dialog::Dialog::TopLevel);
class ShopDialog : public kx::dialog::Dialog,
                   public kx::BackButtonListener<ShopDialog>,
                   public designer::NodeLoaderListener,
                   public designer::MemberAssigner,
                   public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "shop-dialog/ShopDialog";
    static constexpr const char* ClassName = "ShopDialog";
    static constexpr const char* ScreenName = "Shop dialog";
    // The gap between two rows, as a part of a row's height.
    static constexpr float RowGap = 0.1f;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static ShopDialog* openNode();
    // For the loader only.
    static ShopDialog* create();
    ~ShopDialog() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;
    void onFreeChipButtonPressed();

    // The free-chip row, then one row per chip pack.
    void setupChipList();
    // The rows top first, a row's height plus the gap apart, in the list.
    void updateItemList(const std::vector<stage::Node*>& rows);

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::ScrollView* getItemContainer() const { return itemContainer_; }
    kx::detail::ButtonEx* getChipButton() const { return chipButton_; }
    stage::ui::Text* getRewardedMoney() const { return rewardedMoney_; }
    PendingIndicator& getIndicator() const { return *indicator_; }

protected:
    ShopDialog() = default;

private:
    stage::ui::ScrollView* itemContainer_ = nullptr;
    kx::detail::ButtonEx* chipButton_ = nullptr;
    stage::ui::Text* rewardedMoney_ = nullptr;
    std::unique_ptr<PendingIndicator> indicator_;
};

} // namespace dravlon
