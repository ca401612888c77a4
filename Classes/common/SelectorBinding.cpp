/*
 * Finds the handler for one selector name and parks its callback in the shared UiWidgetCallback,
 * then returns a dummy selector as the sign of a match.
 */
#include "Classes/common/SelectorBinding.h"

#include <utility>

#include "libraries/kx-library/KXDummyRef.h"
#include "libraries/kx-library/KXUiWidgetCallback.h"

namespace dravlon {

std::string_view SelectorBinding::handlerName(std::string_view qualifiedName) {
    const auto scope = qualifiedName.rfind("::");
    return scope == std::string_view::npos ? qualifiedName : qualifiedName.substr(scope + 2);
}

SelectorBinding& SelectorBinding::bind(std::string_view qualifiedName, stage::ui::Widget::ClickCallback handler) {
    // The first match wins: once matched_ is set, later bind() calls leave the pending callback
    // alone, even for an equal name.
    if (!matched_ && handlerName(qualifiedName) == name_) {
        matched_ = true;
        kx::detail::UiWidgetCallback::getInstance()->setActiveClickCallback(std::move(handler));
    }
    return *this;
}

designer::MenuHandler SelectorBinding::getSelector() const {
    if (!matched_) {
        return {};
    }
    return &kx::detail::DummyRef::dummyFunction;
}

} // namespace dravlon
