#pragma once

#include <functional>

#include "platform/stage/Component.h"

namespace kx::dialog {

class Dialog;

/// Marks a node that the dialog stack neither pauses nor resumes; the component is told instead.
class DialogComponent : public stage::Component {
public:
    static constexpr const char* DefaultName = "___kx_library_dialog_component_";

    using Callback = std::function<void(Dialog*)>;

    static DialogComponent* create();
    bool init() override;

    void setPauseCallback(Callback callback) { pauseCallback_ = std::move(callback); }
    void setResumeCallback(Callback callback) { resumeCallback_ = std::move(callback); }
    /// With the dialog that opens (pause) or closes (resume).
    void pause(Dialog* dialog);
    void resume(Dialog* dialog);

private:
    DialogComponent() = default;

    Callback pauseCallback_;
    Callback resumeCallback_;
};

} // namespace kx::dialog
