/*
 * Hands a marker sprite from the designer file to a counted reference, then moves that sprite from
 * button to button as the choice changes.
 */
#include "Classes/interfaces/settings-scene/ChoiceIndicator.h"

#include "Classes/common/MemberBinding.h"

namespace dravlon {

void ChoiceIndicator::bind(MemberBinding& binding, std::string_view memberName, stage::RefPtr<stage::Sprite>& held) {
    // One binding is tried against many names, so it may already be handled by another member;
    // without this check that match would overwrite the held sprite with null.
    const bool handledBefore = binding.isHandled();
    stage::Sprite* sprite = nullptr;
    binding.bind(memberName, sprite);
    if (!handledBefore && binding.isHandled()) {
        held = sprite;
    }
}

void ChoiceIndicator::moveUnder(stage::Sprite* indicator, stage::Node* button) {
    if (indicator == nullptr || button == nullptr) {
        return;
    }
    // The caller's counted reference keeps the sprite alive here, while it has no parent.
    indicator->removeFromParentAndCleanup(false);
    button->addChild(indicator);
}

} // namespace dravlon
