#pragma once

#include <functional>

#include "platform/stage/ui/Widget.h"

namespace kx::detail {

/// The handler that a selector resolver hands over for the next "block" property of a reading:
/// a click callback or a touch callback, never both.
class UiWidgetCallback {
public:
    using ClickCallback = stage::ui::Widget::ClickCallback;
    using TouchCallback = stage::ui::Widget::TouchCallback;

    static UiWidgetCallback* getInstance();

    void setActiveClickCallback(ClickCallback callback);
    void setActiveTouchCallback(TouchCallback callback);
    const ClickCallback& getActiveClickCallback() const { return click_; }
    const TouchCallback& getActiveTouchCallback() const { return touch_; }

private:
    UiWidgetCallback() = default;

    ClickCallback click_;
    TouchCallback touch_;
};

} // namespace kx::detail
