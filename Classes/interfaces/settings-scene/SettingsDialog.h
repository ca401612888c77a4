#pragma once

#include <array>
#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"

namespace stage::ui {
class Button;
class Switch;
class Text;
} // namespace stage::ui

namespace dravlon {

class MemberBinding;
class MultilingualButton;

// The player's settings, read from "settings-dialog/SettingsDialog": avatar, table background,
// card back and face set, the opponents' remaining-card counters, sound effects and music, the
// language, the difficulty, and the app's version. Every choice is stored the moment it is made;
// what the dialog shows is read from the stored data each time it enters and after each change.
// It is placed by its file over the table background and adds no dim layer.
class SettingsDialog : public kx::dialog::Dialog,
                       public kx::BackButtonListener<SettingsDialog>,
                       public designer::NodeLoaderListener,
                       public designer::MemberAssigner,
                       public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "settings-dialog/SettingsDialog";
    static constexpr const char* ClassName = "SettingsDialog";
    static constexpr const char* ScreenName = "Settings dialog";

    static constexpr unsigned AvatarCount = 6;
    static constexpr unsigned BackgroundCount = 4;
    static constexpr unsigned CardBackCount = 9;
    static constexpr unsigned CardFrontCount = 2;
    static constexpr unsigned LowestDifficulty = 1;
    static constexpr unsigned HighestDifficulty = 5;
    // What a fresh save file holds, and what a stored value outside its range shows.
    static constexpr unsigned DefaultAvatar = 0;
    static constexpr unsigned DefaultBackground = 2;
    static constexpr unsigned DefaultCardBack = 0;
    static constexpr unsigned DefaultCardFront = 0;
    static constexpr unsigned DefaultDifficulty = 3;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static SettingsDialog* openNode();
    // For the loader only.
    static SettingsDialog* create();

    // The choices as stored, each inside its range.
    static unsigned currentAvatar();
    static unsigned currentBackground();
    static unsigned currentCardBack();
    static unsigned currentCardFront();
    static unsigned currentDifficulty();
    static std::string cardBackFrameName(unsigned style);
    static std::string cardFrontFrameName(unsigned style);

    void onChangeAvatarButtonPressed(unsigned index);
    void onChangeBackgroundButtonPressed(unsigned index);
    void onChangeCardBackStyleButtonPressed();
    void onChangeCardFrontStyleButtonPressed();
    void onShowRemainingCardsButtonPressed();
    void onToggleLanguageButtonPressed();
    void onChangeDifficultyButtonPressed();
    void onBackButtonPressed() override;
    void soundSwitchValueChanged(stage::ui::Switch* sender, bool on);
    void musicSwitchValueChanged(stage::ui::Switch* sender, bool on);

    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::ui::Button* getAvatarButton(unsigned index) const { return avatarButtons_[index]; }
    stage::ui::Button* getBackgroundButton(unsigned index) const { return backgroundButtons_[index]; }
    stage::ui::Button* getCardFrontStyleButton() const { return changeCardFrontStyleButton_; }
    stage::ui::Button* getCardBackStyleButton() const { return changeCardBackStyleButton_; }
    MultilingualButton* getShowRemainingCardsButton() const { return showRemainingCardsButton_; }
    stage::ui::Button* getLanguageButton() const { return toggleLanguageButton_; }
    MultilingualButton* getDifficultyButton() const { return changeDifficultyButton_; }
    stage::ui::Text* getVersionText() const { return textVersion_; }
    stage::Sprite* getAvatarIndicator() const { return currentAvatarIndicator_.get(); }
    stage::Sprite* getBackgroundIndicator() const { return currentBackgroundIndicator_.get(); }
    stage::ui::Switch* getSoundSwitch() const { return soundSwitch_; }
    stage::ui::Switch* getMusicSwitch() const { return musicSwitch_; }

protected:
    SettingsDialog() = default;

private:
    using SwitchHandler = void (SettingsDialog::*)(stage::ui::Switch*, bool);

    stage::ui::Switch* addSwitch(stage::Node* parent, bool on, SwitchHandler handler);
    void showAvatar();
    void showBackground();
    void showCardBack();
    void showCardFront();
    void showRemainingCards();
    void showLanguage();
    void showDifficulty();
    void showVersion();

    std::array<stage::ui::Button*, AvatarCount> avatarButtons_{};
    std::array<stage::ui::Button*, BackgroundCount> backgroundButtons_{};
    stage::ui::Button* changeCardFrontStyleButton_ = nullptr;
    stage::ui::Button* changeCardBackStyleButton_ = nullptr;
    MultilingualButton* showRemainingCardsButton_ = nullptr;
    stage::ui::Button* toggleSoundButton_ = nullptr;
    stage::ui::Button* toggleMusicButton_ = nullptr;
    stage::Node* nodeDifficulty_ = nullptr;
    stage::Node* soundNode_ = nullptr;
    stage::Node* musicNode_ = nullptr;
    stage::ui::Button* toggleLanguageButton_ = nullptr;
    MultilingualButton* changeDifficultyButton_ = nullptr;
    stage::ui::Text* textVersion_ = nullptr;
    stage::RefPtr<stage::Sprite> currentAvatarIndicator_;
    stage::RefPtr<stage::Sprite> currentBackgroundIndicator_;
    stage::ui::Switch* soundSwitch_ = nullptr;
    stage::ui::Switch* musicSwitch_ = nullptr;
};

} // namespace dravlon
