#pragma once

#include <string>

#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage {
class Node;
namespace ui {
class Text;
}
} // namespace stage

namespace dravlon {

class MultilingualLabel;

// The server's notice or the prompt to update, read from "common/NotifyDialog". Try opens the
// link (when there is one), No declines; while updating is mandatory (the default) either button
// ends the app and nothing else closes it, whatever its layout says; otherwise a button closes
// the prompt. The back key leaves it open. An empty server text keeps the default one.
//
//     NotifyDialog* dialog = NotifyDialog::openNode();
//     dialog->setUrl(updateUrl);
//     dialog->setMustUpdate(false);
//     dialog->show(kx::dialog::Dialog::TopLevel);
class NotifyDialog : public kx::dialog::Dialog,
                     public designer::NodeLoaderListener,
                     public designer::MemberAssigner,
                     public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/NotifyDialog";
    static constexpr const char* ClassName = "NotifyDialog";
    static constexpr const char* ScreenName = "Notify dialog";

    // The prompt, loaded and not shown; null when the file has no root of this class.
    static NotifyDialog* openNode();
    // For the loader only.
    static NotifyDialog* create();

    void setUrl(const std::string& url);
    void setMustUpdate(bool mustUpdate);
    // Shows the server's own text in place of the default one.
    void setDescrition(const std::string& text);

    void onTryButtonPressed();
    void onNoButtonPressed();
    void onClickedOutside() override;

    bool init() override;
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    const std::string& getUrl() const { return url_; }
    bool isMustUpdate() const { return mustUpdate_; }
    stage::Node* getBackgroundSprite() const { return backgroundSprite_; }
    stage::ui::Text* getDescriptionLabel() const { return descriptionLabel_; }
    MultilingualLabel* getMultilingualDescription() const { return descriptionLabelMulti_; }

protected:
    NotifyDialog() = default;

private:
    void closeOrQuit();
    void sayWhatTheButtonsDo();
    void setTitleKey(const std::string& buttonName, const std::string& key);

    std::string url_;
    stage::Node* backgroundSprite_ = nullptr;
    stage::ui::Text* descriptionLabel_ = nullptr;
    MultilingualLabel* descriptionLabelMulti_ = nullptr;
    bool mustUpdate_ = true;
};

} // namespace dravlon
