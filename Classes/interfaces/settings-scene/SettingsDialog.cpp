/*
 * Turns stored settings into what the dialog's buttons show, and button presses back into stored
 * settings. While openNode reads the designer file, onAssignMember fills the button and node
 * pointers, onResolveMenuItemSelector hands out the press handlers, and onNodeLoaded adds the two
 * switches to their nodes. onEnter later runs the show methods, which take no argument and look up
 * the current value themselves. A press handler therefore stores first and calls its show method
 * second. The switches take another path: they pass their new state to the audio service.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.h"

#include <new>

#include "Classes/agents/PlatformAgent.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/settings-scene/ChoiceIndicator.h"
#include "Classes/interfaces/settings-scene/StoredChoice.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Switch.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/settings-scene/SettingsDialog";

// Builds the names that differ only by a number: ("changeAvatar", 3, "Button") gives
// "changeAvatar3Button". The suffix may be empty, as for the difficulty keys.
std::string numbered(const char* prefix, unsigned number, const char* suffix) {
    return prefix + std::to_string(number) + suffix;
}

// A button missing from the designer file is skipped, and a frame missing from the cache leaves
// the button with the picture it already has.
void showFrame(stage::ui::Button* button, const std::string& frameName) {
    if (button == nullptr) {
        return;
    }
    if (stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        button->loadTextureNormal(frame);
    }
}

stage::Sprite* switchPart(const char* frameName) {
    return stage::Sprite::createWithSpriteFrameName(frameName);
}

} // namespace

// The loaders have to be registered before read, which comes last in the chain. ClassName ties the
// root named in the file to this class, so the two must stay equal.
SettingsDialog* SettingsDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<SettingsDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .addBackgroundSprite()
        .read<SettingsDialog>(FileName);
}

SettingsDialog* SettingsDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) SettingsDialog());
}

// The result is used directly as an index into avatarButtons_, so the count given here has to be
// the size of that array. With 6 avatars a stored 5 is returned as it is, and a stored 6 gives
// DefaultAvatar, 0.
unsigned SettingsDialog::currentAvatar() {
    return storedChoice<data::Avatar>(0, AvatarCount, DefaultAvatar);
}

unsigned SettingsDialog::currentBackground() {
    return storedChoice<data::Background>(0, BackgroundCount, DefaultBackground);
}

unsigned SettingsDialog::currentCardBack() {
    return storedChoice<data::CardBackStyle>(0, CardBackCount, DefaultCardBack);
}

unsigned SettingsDialog::currentCardFront() {
    return storedChoice<data::CardFrontStyle>(0, CardFrontCount, DefaultCardFront);
}

// Levels start at 1, so the count is 5 - 1 + 1 = 5. A stored 0 fails the lower bound and a stored
// 6 fails 6 - 1 < 5; both read as 3.
unsigned SettingsDialog::currentDifficulty() {
    return storedChoice<data::Difficulty>(LowestDifficulty, HighestDifficulty - LowestDifficulty + 1,
                                          DefaultDifficulty);
}

std::string SettingsDialog::cardBackFrameName(unsigned style) {
    return numbered("card-back-", style, ".png");
}

// Parity picks the picture, so any number gives a valid name: 0 gives the big icons, 1 the classic
// ones.
std::string SettingsDialog::cardFrontFrameName(unsigned style) {
    return style % 2 == 0 ? "big-icon-K-1.png" : "classic-icon-K-1.png";
}

// Everything is read again on each entry, so a setting changed elsewhere while the dialog was off
// the screen shows correctly. The show methods don't depend on each other's order, and each one
// tolerates a control that the file did not provide.
void SettingsDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
    showAvatar();
    showBackground();
    showCardBack();
    showCardFront();
    showRemainingCards();
    showLanguage();
    showDifficulty();
    showVersion();
}

// Since the marker is a single sprite, moving it under the new button also takes it away from the
// old one; no button has to be unmarked.
void SettingsDialog::showAvatar() {
    ChoiceIndicator::moveUnder(currentAvatarIndicator_.get(), avatarButtons_[currentAvatar()]);
}

void SettingsDialog::showBackground() {
    ChoiceIndicator::moveUnder(currentBackgroundIndicator_.get(), backgroundButtons_[currentBackground()]);
}

void SettingsDialog::showCardBack() {
    showFrame(changeCardBackStyleButton_, cardBackFrameName(currentCardBack()));
}

void SettingsDialog::showCardFront() {
    showFrame(changeCardFrontStyleButton_, cardFrontFrameName(currentCardFront()));
}

// The button gets a text key, not a text; the same holds for the difficulty button.
void SettingsDialog::showRemainingCards() {
    if (showRemainingCardsButton_ != nullptr) {
        showRemainingCardsButton_->setKey(kx::get<data::ShowRemainingCards>() ? "option_on" : "option_off");
    }
}

// Any language other than English shows the Vietnamese flag.
void SettingsDialog::showLanguage() {
    const bool english = LanguageSwitcher::getInstance()->getCurrentLanguage() == Language::English;
    showFrame(toggleLanguageButton_, english ? "flag-en.png" : "flag-vi.png");
}

// The stored level is part of the key: level 3 asks for "difficulty_3". Changing the range of
// levels calls for a key for each new one.
void SettingsDialog::showDifficulty() {
    if (changeDifficultyButton_ != nullptr) {
        changeDifficultyButton_->setKey(numbered("difficulty_", currentDifficulty(), ""));
    }
}

// A version name of 1.2 with code 34 would read "1.2 (34)".
void SettingsDialog::showVersion() {
    if (textVersion_ != nullptr) {
        const PlatformAgent& platform = PlatformAgent::getInstance();
        textVersion_->setString(platform.getVersionName() + " (" + platform.getVersionCode() + ")");
    }
}

// The index is stored unchecked; the handlers bound in onResolveMenuItemSelector pass only 0 to
// AvatarCount - 1. A larger one would be stored, yet read back as the default.
void SettingsDialog::onChangeAvatarButtonPressed(unsigned index) {
    DialogHelpers::playClickSound();
    kx::set<data::Avatar>(index);
    showAvatar();
}

void SettingsDialog::onChangeBackgroundButtonPressed(unsigned index) {
    DialogHelpers::playClickSound();
    kx::set<data::Background>(index);
    showBackground();
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
    DialogHelpers::playClickSound();
    // Steps from the checked value, not the raw stored one, and wraps after the last style: 8
    // gives 9 % 9 = 0. A stored 20 reads as 0, so the next press stores 1.
    kx::set<data::CardBackStyle>((currentCardBack() + 1) % CardBackCount);
    showCardBack();
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
    DialogHelpers::playClickSound();
    // Swaps 0 and 1. The subtraction is unsigned and cannot wrap below zero, because
    // currentCardFront returns only 0 or 1; a third style would need the modulo step used for the
    // card backs.
    kx::set<data::CardFrontStyle>(1 - currentCardFront());
    showCardFront();
}

void SettingsDialog::onShowRemainingCardsButtonPressed() {
    DialogHelpers::playClickSound();
    kx::getAndSet<data::ShowRemainingCards>([](bool& shown) { shown = !shown; });
    showRemainingCards();
}

void SettingsDialog::onToggleLanguageButtonPressed() {
    DialogHelpers::playClickSound();
    LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
    // Vietnamese goes to English, and any other language goes to Vietnamese. The switch has to be
    // made before showLanguage, which asks the switcher for the language now in use.
    switcher->changeLanguage(switcher->getCurrentLanguage() == Language::Vietnamese ? Language::English
                                                                                    : Language::Vietnamese);
    showLanguage();
}

void SettingsDialog::onChangeDifficultyButtonPressed() {
    DialogHelpers::playClickSound();
    const unsigned next = currentDifficulty() + 1;
    // After level 5 the next would be 6, which is past the highest, so the cycle restarts at 1. A
    // modulo by the count alone would give 0, which is not a level.
    kx::set<data::Difficulty>(next > HighestDifficulty ? LowestDifficulty : next);
    showDifficulty();
}

void SettingsDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

// The click comes before the change: turning effects off still clicks, turning them on is silent.
void SettingsDialog::soundSwitchValueChanged(stage::ui::Switch*, bool on) {
    DialogHelpers::playClickSound();
    // Without an audio service the switch still moves, but nothing is changed behind it.
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->setSoundEffectEnabled(on);
    }
}

void SettingsDialog::musicSwitchValueChanged(stage::ui::Switch*, bool on) {
    DialogHelpers::playClickSound();
    if (AudioInterface* audio = ServiceLocator::getAudio()) {
        audio->setBackgroundMusicEnabled(on);
    }
}

// The switches are built here because they need soundNode_ and musicNode_, which onAssignMember
// fills. Their starting state is read at this point, and onEnter does not set it again.
void SettingsDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    soundSwitch_ = addSwitch(soundNode_, kx::get<data::SoundEffectsEnabled>(), &SettingsDialog::soundSwitchValueChanged);
    musicSwitch_ = addSwitch(musicNode_, kx::get<data::MusicEnabled>(), &SettingsDialog::musicSwitchValueChanged);
}

// Builds a switch from four sprite frames, centres it in the parent and returns it, or returns
// null when the switch or its parent is missing. The handler is a member function pointer, so one
// method serves both the sound and the music switch.
stage::ui::Switch* SettingsDialog::addSwitch(stage::Node* parent, bool on, SwitchHandler handler) {
    stage::ui::Switch* control = stage::ui::Switch::create(switchPart("switch-mask.png"), switchPart("switch-on.png"),
                                                           switchPart("switch-off.png"),
                                                           switchPart("switch-button.png"));
    if (control == nullptr || parent == nullptr) {
        return nullptr;
    }
    // Set before listening, so the first state is not reported as a change.
    control->setOn(on, true);
    // The listener calls back into this dialog through a plain pointer, so the switch must not
    // report changes after the dialog is gone.
    control->addValueChangedListener([this, handler](stage::ui::Switch* sender, bool value) {
        (this->*handler)(sender, value);
    });
    // The position is relative to the parent: in a node of 100 by 40 the switch sits at (50, 20).
    const stage::Size area = parent->getContentSize();
    control->setPosition(area.width / 2, area.height / 2);
    parent->addChild(control);
    return control;
}

// Called with one member name at a time, which is tried against every name below. False means that
// the name, or the target, does not belong to this dialog.
bool SettingsDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    MemberBinding binding(memberName, node, {kSource, "onAssignMember", __LINE__});
    for (unsigned index = 0; index < AvatarCount; ++index) {
        binding.bind(numbered("changeAvatar", index, "Button"), avatarButtons_[index]);
    }
    for (unsigned index = 0; index < BackgroundCount; ++index) {
        binding.bind(numbered("changeBackground", index, "Button"), backgroundButtons_[index]);
    }
    binding.bind("changeCardFrontStyleButton_", changeCardFrontStyleButton_)
        .bind("changeCardBackStyleButton_", changeCardBackStyleButton_)
        .bind("showRemainingCardsButton_", showRemainingCardsButton_)
        .bind("toggleSoundButton_", toggleSoundButton_)
        .bind("toggleMusicButton_", toggleMusicButton_)
        .bind("nodeDifficulty_", nodeDifficulty_)
        .bind("soundNode_", soundNode_)
        .bind("musicNode_", musicNode_)
        .bind("toggleLanguageButton_", toggleLanguageButton_)
        .bind("changeDifficultyButton_", changeDifficultyButton_)
        .bind("textVersion_", textVersion_);
    // The markers are bound through ChoiceIndicator, not the chain above, because they change
    // parents and need a counted reference; the other members are plain pointers to nodes that
    // stay in the tree.
    ChoiceIndicator::bind(binding, "currentAvatarIndicator_", currentAvatarIndicator_);
    ChoiceIndicator::bind(binding, "currentBackgroundIndicator_", currentBackgroundIndicator_);
    return binding.isHandled();
}

// Returns the handler for one selector name, or an empty one for another target. The names must
// match the designer file letter for letter.
designer::MenuHandler SettingsDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    SelectorBinding binding(selectorName);
    for (unsigned index = 0; index < AvatarCount; ++index) {
        // The index is captured by value, so each handler keeps its own number after the loop
        // ends: "onChangeAvatar2ButtonPressed" calls the handler with 2. These numbered names
        // carry no class prefix, unlike the fixed ones below.
        binding.bind(numbered("onChangeAvatar", index, "ButtonPressed"),
                     [this, index](stage::Ref*) { onChangeAvatarButtonPressed(index); });
    }
    for (unsigned index = 0; index < BackgroundCount; ++index) {
        binding.bind(numbered("onChangeBackground", index, "ButtonPressed"),
                     [this, index](stage::Ref*) { onChangeBackgroundButtonPressed(index); });
    }
    return binding
        .bind("SettingsDialog::onChangeCardBackStyleButtonPressed",
              [this](stage::Ref*) { onChangeCardBackStyleButtonPressed(); })
        .bind("SettingsDialog::onChangeCardFrontStyleButtonPressed",
              [this](stage::Ref*) { onChangeCardFrontStyleButtonPressed(); })
        .bind("SettingsDialog::onShowRemainingCardsButtonPressed",
              [this](stage::Ref*) { onShowRemainingCardsButtonPressed(); })
        .bind("SettingsDialog::onToggleLanguageButtonPressed", [this](stage::Ref*) { onToggleLanguageButtonPressed(); })
        .bind("SettingsDialog::onChangeDifficultyButtonPressed",
              [this](stage::Ref*) { onChangeDifficultyButtonPressed(); })
        .bind("SettingsDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

// The switches report through the listeners set in addSwitch, so no control selector is resolved
// here.
designer::ControlHandler SettingsDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
