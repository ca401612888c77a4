#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace kx::detail {
class ButtonEx;
}

namespace dravlon {

class MultilingualDelegate;
class MultilingualLabel;

// The message box: a text by key, with "%" arguments, and up to two buttons, read from
// "common/InfoDialog". Every caller opens one through `showMessage`, which shows nothing (and
// gives null) when the file cannot be read:
//
//     InfoDialog::showMessage("info_dialog_no_ads", {{"info_dialog_ok", nullptr}});
//     InfoDialog::showMessage("info_dialog_ask_for_resume", {},
//                             {{"info_dialog_yes", resume}, {"info_dialog_no", nullptr}});
//
// A button added without a callback closes the box; a caller's own callback closes it itself.
// Of all the taps on its buttons, one runs an action. The back key closes it and runs no callback.
class InfoDialog : public kx::dialog::Dialog,
                   public kx::BackButtonListener<InfoDialog>,
                   public designer::NodeLoaderListener,
                   public designer::MemberAssigner,
                   public designer::SelectorResolver {
public:
    using ButtonCallback = std::function<void()>;

    struct Button {
        std::string titleKey;
        ButtonCallback callback;
    };

    static constexpr unsigned MaxButtons = 2;
    static constexpr const char* FileName = "common/InfoDialog";
    static constexpr const char* ClassName = "InfoDialog";
    // Where the buttons go, in points in their parent: a pair side by side, a single one centred.
    static constexpr float ButtonY = 32;
    static constexpr float PairedButtonX = 58;

    // The message box, loaded and not shown; null when the file has no root of this class.
    static InfoDialog* openNode();
    // For the loader only.
    static InfoDialog* create();
    // Opens the box, gives it the text and the buttons, and shows it at the top level.
    static InfoDialog* showMessage(const std::string& key, const std::vector<Button>& buttons);
    // A follow-up that takes the place of a closing dialog passes that dialog's level.
    static InfoDialog* showMessage(const std::string& key, const std::vector<std::string>& arguments,
                                   const std::vector<Button>& buttons, unsigned level = TopLevel);

    InfoDialog* setContent(const std::string& key);
    InfoDialog* setContent(const std::string& key, const std::vector<std::string>& arguments);
    // The next button, first the left, then the right, with its title key.
    InfoDialog* addButton(const std::string& titleKey, ButtonCallback callback);

    void onButtonPressed(unsigned index);
    void onBackButtonPressed() override;

    bool init() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    unsigned getButtonCount() const { return buttonCount_; }
    kx::detail::ButtonEx* getButton(unsigned index) const { return buttons_[index]; }
    MultilingualLabel* getTitle(unsigned index) const { return titles_[index]; }
    MultilingualDelegate* getDescriptionText() const { return description_; }

protected:
    InfoDialog() = default;

private:
    void layOutButtons();

    unsigned buttonCount_ = 0;
    std::array<kx::detail::ButtonEx*, MaxButtons> buttons_{};
    std::array<MultilingualLabel*, MaxButtons> titles_{};
    std::array<ButtonCallback, MaxButtons> callbacks_;
    MultilingualDelegate* description_ = nullptr;
    bool answered_ = false;
};

} // namespace dravlon
