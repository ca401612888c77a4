#pragma once

#include <array>
#include <string>

#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"

namespace stage::ui {
class Button;
}

namespace dravlon {

// A second picker of the table background, read from "settings-dialog/BackgroundChooserDialog":
// one button per background that exists ("btnBack1" for background 0, and on), with a marker on
// the stored one. A choice is stored at once; the marker follows it a tenth of a second later.
// Dimmed and centred; the back key closes it.
class BackgroundChooserDialog : public kx::dialog::Dialog,
                                public kx::BackButtonListener<BackgroundChooserDialog>,
                                public designer::NodeLoaderListener,
                                public designer::MemberAssigner,
                                public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "settings-dialog/BackgroundChooserDialog";
    static constexpr const char* ClassName = "BackgroundChooserDialog";
    static constexpr unsigned BackgroundCount = SettingsDialog::BackgroundCount;
    static constexpr float MarkerDelay = 0.1f;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static BackgroundChooserDialog* openNode();
    // For the loader only.
    static BackgroundChooserDialog* create();

    void onChangeBackgroundButtonPressed(unsigned index);
    void onBackButtonPressed() override;

    bool init() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::Button* getBackgroundButton(unsigned index) const { return buttons_[index]; }
    stage::Sprite* getIndicator() const { return currentBackgroundIndicator_.get(); }

protected:
    BackgroundChooserDialog() = default;

private:
    void showBackground();

    std::array<stage::ui::Button*, BackgroundCount> buttons_{};
    stage::RefPtr<stage::Sprite> currentBackgroundIndicator_;
};

} // namespace dravlon
