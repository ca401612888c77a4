#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class ScrollView;
}

namespace dravlon {

// The list of card styles for sale, read from "settings-dialog/CardStyleChooserDialog", with
// `CardStyleItem` rows to come. No style is sold yet, so nothing opens it and its list stays
// empty; it dims the screen and does not react to the back key.
class CardStyleChooserDialog : public kx::dialog::Dialog,
                               public kx::BackButtonListener<CardStyleChooserDialog>,
                               public designer::NodeLoaderListener,
                               public designer::MemberAssigner,
                               public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "settings-dialog/CardStyleChooserDialog";
    static constexpr const char* ClassName = "CardStyleChooserDialog";

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static CardStyleChooserDialog* openNode();
    // For the loader only.
    static CardStyleChooserDialog* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;
    // Fills the list with the styles for sale: none yet.
    void setupItemList(stage::ui::ScrollView* list);

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::ScrollView* getItemContainer() const { return itemContainer_; }

protected:
    CardStyleChooserDialog() = default;

private:
    stage::ui::ScrollView* itemContainer_ = nullptr;
};

} // namespace dravlon
