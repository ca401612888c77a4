#pragma once

#include <string>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {

class MultilingualLabel;

// What the rows of the rules tutorial share: a title and a description by key, bound from the
// members "textTitle" and "textDescription" and set once the file is loaded; no handlers.
class TutorialTextItem : public stage::ui::Widget,
                         public designer::NodeLoaderListener,
                         public designer::MemberAssigner,
                         public designer::SelectorResolver {
public:
    void onEnter() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    MultilingualLabel* getTitleText() const { return textTitle_; }
    MultilingualLabel* getDescriptionText() const { return textDescription_; }

protected:
    TutorialTextItem() = default;

    bool initWithKeys(const std::string& titleKey, const std::string& descriptionKey);
    // A member of the row's own beyond the two texts; false when the name is not one.
    virtual bool assignOwnMember(const std::string& memberName, stage::Node* node);
    // Runs once the texts are set.
    virtual void onTextsLoaded() {}

private:
    std::string titleKey_;
    std::string descriptionKey_;
    MultilingualLabel* textTitle_ = nullptr;
    MultilingualLabel* textDescription_ = nullptr;
};

} // namespace dravlon
