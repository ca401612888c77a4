#pragma once

#include <string>
#include <string_view>

#include "platform/designer/DesignerTypes.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {

// One handler name that a designer file offers to a class, matched against the class's handlers
// in turn by the text after the last "::" of each handler's qualified name
// ("AppRateDialog::onRateButtonPressed" answers "onRateButtonPressed"). The matching handler is
// left pending for the next widget's "block" property, which takes it as its click callback.
//
//     return SelectorBinding(name)
//         .bind("SettingsDialog::onCloseButtonPressed", [this](stage::Ref*) { onCloseButtonPressed(); })
//         .getSelector();
class SelectorBinding {
public:
    static std::string_view handlerName(std::string_view qualifiedName);

    explicit SelectorBinding(const std::string& name) : name_(name) {}

    SelectorBinding& bind(std::string_view qualifiedName, stage::ui::Widget::ClickCallback handler);
    // The stand-in selector once a handler matched; none otherwise.
    designer::MenuHandler getSelector() const;

private:
    const std::string& name_;
    bool matched_ = false;
};

} // namespace dravlon
