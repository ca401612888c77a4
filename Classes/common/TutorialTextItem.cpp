/*
 * Holds two text keys from initialisation and hands them to two labels once the layout file has
 * been read. The labels do not exist yet when initWithKeys runs, so the keys wait in the item
 * until onNodeLoaded. In between, onAssignMember binds the labels by member name and passes other
 * names on to the derived row.
 */
#include "Classes/common/TutorialTextItem.h"

#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/TutorialTextItem";

} // namespace

bool TutorialTextItem::initWithKeys(const std::string& titleKey, const std::string& descriptionKey) {
    if (!Widget::init()) {
        return false;
    }
    titleKey_ = titleKey;
    descriptionKey_ = descriptionKey;
    return true;
}

void TutorialTextItem::onEnter() {
    Widget::onEnter();
}

// A layout without one of the labels is accepted: that text is skipped, and onTextsLoaded still
// runs.
void TutorialTextItem::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (textTitle_ != nullptr) {
        textTitle_->setKey(titleKey_);
    }
    if (textDescription_ != nullptr) {
        textDescription_->setKey(descriptionKey_);
    }
    onTextsLoaded();
}

bool TutorialTextItem::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The `||` asks assignOwnMember only after both text names have failed to match.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
               .bind("textTitle", textTitle_)
               .bind("textDescription", textDescription_)
               .isHandled() ||
           assignOwnMember(memberName, node);
}

bool TutorialTextItem::assignOwnMember(const std::string&, stage::Node*) {
    return false;
}

designer::MenuHandler TutorialTextItem::onResolveMenuItemSelector(stage::Ref*, const std::string&) {
    return {};
}

designer::ControlHandler TutorialTextItem::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
