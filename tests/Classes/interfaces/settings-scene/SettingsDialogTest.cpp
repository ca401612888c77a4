/*
 * Checks the settings dialog: what it shows for the stored values, and what its buttons and
 * switches store or call. The fixture fills the in-memory store with the defaults, registers an
 * audio service that logs the switch calls, and sets the version that the dialog prints. Tests
 * that need other values put them into the store before open(), then press a control and compare
 * three things: the stored string, the picture or text on the control, and the clicks played. The
 * language is global state, so the fixture's destructor sets it back to Vietnamese.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/BackgroundSprite.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/components/StoredData.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Switch.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/agents/FakePlatformHost.h"
#include "tests/Classes/common/DialogFixture.h"
#include "tests/Classes/common/RecordingAudio.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;

// Keeps the switches' calls beside the sounds played.
class SwitchedAudio : public RecordingAudio {
public:
    // Both vectors belong to the test and are held by reference, so it can read them after the
    // locator has taken ownership of this object.
    SwitchedAudio(std::vector<SoundEffect>& played, std::vector<std::string>& calls)
        : RecordingAudio(played), calls_(calls) {}
    // Logs the requested state instead of changing any sound, so a test can check the order of the
    // calls and that none were made.
    void setSoundEffectEnabled(bool enabled) override { calls_.push_back(enabled ? "effects on" : "effects off"); }
    void setBackgroundMusicEnabled(bool enabled) override { calls_.push_back(enabled ? "music on" : "music off"); }

private:
    std::vector<std::string>& calls_;
};

// Compares the frame that the button's normal renderer displays with the named one from the cache.
// A missing button or an unknown frame name gives false, so the expectation fails without a null
// being dereferenced.
bool shows(const stage::ui::Button* button, const std::string& frameName) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return button != nullptr && frame != nullptr && button->getRendererNormal()->isFrameDisplayed(frame);
}

// What a fresh save file answers.
void putFreshSettings(MemoryStore& store) {
    // The store holds strings, so the numbers and the on/off flags are written as text, with "1"
    // for on.
    store.put(data::Background::dataId, "2");
    store.put(data::CardFrontStyle::dataId, "0");
    store.put(data::CardBackStyle::dataId, "0");
    store.put(data::ShowRemainingCards::dataId, "1");
    store.put(data::SoundEffectsEnabled::dataId, "1");
    store.put(data::MusicEnabled::dataId, "1");
    store.put(data::Avatar::dataId, "0");
    store.put(data::Difficulty::dataId, "3");
}

class SettingsDialogTest : public DialogFixture {
protected:
    SettingsDialogTest() {
        putFreshSettings(store);
        ServiceLocator::registerAudio(std::make_unique<SwitchedAudio>(played, audioCalls));
        // The version is set before a dialog is opened, so that its version text can be built from
        // these two: "1.2" and "12" give "1.2 (12)".
        platform.host->versionName = "1.2";
        platform.host->versionCode = "12";
    }
    // Done in the destructor so that it also happens when an ASSERT ends a test while English is
    // selected.
    ~SettingsDialogTest() override { LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese); }

    stage::RefPtr<SettingsDialog> open() { return shown(SettingsDialog::openNode()); }

    InstalledPlatform platform;
    std::vector<std::string> audioCalls;
};

TEST_F(SettingsDialogTest, AFreshSaveFileShowsTheDefaultsWithoutADimLayer) {
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines(""), 0u);
    EXPECT_TRUE(isUnder(dialog->getAvatarIndicator(), dialog->getAvatarButton(0)));
    EXPECT_TRUE(isUnder(dialog->getBackgroundIndicator(), dialog->getBackgroundButton(2)));
    EXPECT_TRUE(shows(dialog->getCardBackStyleButton(), "card-back-0.png"));
    EXPECT_TRUE(shows(dialog->getCardFrontStyleButton(), "big-icon-K-1.png"));
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getTitleText(), "Bật");
    EXPECT_TRUE(shows(dialog->getLanguageButton(), "flag-vi.png"));
    // The key stays the same in all languages, while the title is its translation. Difficulty 3
    // has the key "difficulty_3" and reads "Vừa" in Vietnamese.
    EXPECT_EQ(dialog->getDifficultyButton()->getKey(), "difficulty_3");
    EXPECT_EQ(dialog->getDifficultyButton()->getTitleText(), "Vừa");
    EXPECT_EQ(dialog->getVersionText()->getString(), "1.2 (12)");
    ASSERT_NE(dialog->getSoundSwitch(), nullptr);
    ASSERT_NE(dialog->getMusicSwitch(), nullptr);
    EXPECT_TRUE(dialog->getSoundSwitch()->isOn());
    EXPECT_TRUE(dialog->getMusicSwitch()->isOn());
    EXPECT_TRUE(audioCalls.empty()) << "the first state is not a change";
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        EXPECT_EQ(dynamic_cast<stage::LayerColor*>(child), nullptr) << "no dim layer";
    }
    EXPECT_THAT(screens, ElementsAre("Settings dialog"));
}

TEST_F(SettingsDialogTest, EachCyclingButtonStepsThroughItsChoicesAndStoresEachOne) {
    struct Case {
        const char* what;
        unsigned dataId;
        const char* stored;
        // A pointer to the handler, so one loop can press different buttons.
        void (SettingsDialog::*press)();
        const char* next;
    };
    // Card backs run from 0 to 8, faces from 0 to 1 and difficulties from 1 to 5, and a press on
    // the last choice goes back to the first. An invalid value is replaced by the default before
    // the step: back 9 counts as 0 and becomes 1, difficulty 6 counts as 3 and becomes 4.
    const Case cases[] = {
        {"back 0 to 1", data::CardBackStyle::dataId, "0", &SettingsDialog::onChangeCardBackStyleButtonPressed, "1"},
        {"back 8 to 0", data::CardBackStyle::dataId, "8", &SettingsDialog::onChangeCardBackStyleButtonPressed, "0"},
        {"face 0 to 1", data::CardFrontStyle::dataId, "0", &SettingsDialog::onChangeCardFrontStyleButtonPressed, "1"},
        {"face 1 to 0", data::CardFrontStyle::dataId, "1", &SettingsDialog::onChangeCardFrontStyleButtonPressed, "0"},
        {"difficulty 1 to 2", data::Difficulty::dataId, "1", &SettingsDialog::onChangeDifficultyButtonPressed, "2"},
        {"difficulty 4 to 5", data::Difficulty::dataId, "4", &SettingsDialog::onChangeDifficultyButtonPressed, "5"},
        {"difficulty 5 to 1", data::Difficulty::dataId, "5", &SettingsDialog::onChangeDifficultyButtonPressed, "1"},
        // Out of range: shown as the default and stepped from it.
        {"back 9 as 0", data::CardBackStyle::dataId, "9", &SettingsDialog::onChangeCardBackStyleButtonPressed, "1"},
        {"face 7 as 0", data::CardFrontStyle::dataId, "7", &SettingsDialog::onChangeCardFrontStyleButtonPressed, "1"},
        {"difficulty 0 as 3", data::Difficulty::dataId, "0", &SettingsDialog::onChangeDifficultyButtonPressed, "4"},
        {"difficulty 6 as 3", data::Difficulty::dataId, "6", &SettingsDialog::onChangeDifficultyButtonPressed, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value is stored before the dialog opens, so the dialog starts from it. The store is
        // not reset between cases, so the other settings keep what earlier cases left.
        store.put(c.dataId, c.stored);
        played.clear();
        stage::RefPtr<SettingsDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        ((*dialog).*c.press)();
        EXPECT_EQ(store.stored(c.dataId), c.next);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        // All three buttons are checked after each press, against the values now in force. This
        // also shows that stepping one setting leaves the other two buttons in agreement with
        // theirs.
        EXPECT_TRUE(shows(dialog->getCardBackStyleButton(), SettingsDialog::cardBackFrameName(SettingsDialog::currentCardBack())));
        EXPECT_TRUE(shows(dialog->getCardFrontStyleButton(),
                          SettingsDialog::cardFrontFrameName(SettingsDialog::currentCardFront())));
        EXPECT_EQ(dialog->getDifficultyButton()->getKey(), "difficulty_" + std::to_string(SettingsDialog::currentDifficulty()));
        // The dialog is closed and given frames to go, so that the next case opens a new one that
        // reads the store again.
        dialog->hide();
        kit.step(3);
    }
}

TEST_F(SettingsDialogTest, ShownPicturesFollowTheStoredStyles) {
    store.put(data::CardBackStyle::dataId, "5");
    store.put(data::CardFrontStyle::dataId, "1");
    store.put(data::ShowRemainingCards::dataId, "0");
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(shows(dialog->getCardBackStyleButton(), "card-back-5.png"));
    // The face style selects the picture set: 0 shows the "big-icon" king and 1 the "classic-icon"
    // one.
    EXPECT_TRUE(shows(dialog->getCardFrontStyleButton(), "classic-icon-K-1.png"));
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getKey(), "option_off");

    // The setting was stored as "0", so one tap turns it on. The store and the button's key must
    // change together.
    tap(dialog->getShowRemainingCardsButton());
    EXPECT_EQ(store.stored(data::ShowRemainingCards::dataId), "1");
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getKey(), "option_on");
    // A tap steps from the stored 5 to 6 and swaps the picture on the same open dialog.
    tap(dialog->getCardBackStyleButton());
    EXPECT_EQ(store.stored(data::CardBackStyle::dataId), "6");
    EXPECT_TRUE(shows(dialog->getCardBackStyleButton(), "card-back-6.png"));
}

TEST_F(SettingsDialogTest, AvatarAndBackgroundButtonsStoreTheirIndexAndCarryTheMarker) {
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    // The first tap picks avatar 0, which is already the stored one. It must still store, keep the
    // marker and click like the others.
    for (unsigned index = 0; index < SettingsDialog::AvatarCount; ++index) {
        tap(dialog->getAvatarButton(index));
        EXPECT_EQ(store.stored(data::Avatar::dataId), std::to_string(index));
        EXPECT_TRUE(isUnder(dialog->getAvatarIndicator(), dialog->getAvatarButton(index)));
    }
    // The cast gives null both when there is no child of that name and when it is of another type,
    // and the ASSERT below stops on either.
    auto* backdrop = dynamic_cast<BackgroundSprite*>(dialog->getChildByName("background"));
    ASSERT_NE(backdrop, nullptr);
    for (unsigned index = 0; index < SettingsDialog::BackgroundCount; ++index) {
        tap(dialog->getBackgroundButton(index));
        EXPECT_EQ(store.stored(data::Background::dataId), std::to_string(index));
        EXPECT_TRUE(isUnder(dialog->getBackgroundIndicator(), dialog->getBackgroundButton(index)));
        EXPECT_TRUE(backdrop->getTexture() == dialog->getBackgroundButton(index)->getRendererNormal()->getTexture())
            << "the dialog's own backdrop shows the choice";
    }
    // One click for each tap, including those on a choice that was already stored.
    EXPECT_EQ(played.size(), SettingsDialog::AvatarCount + SettingsDialog::BackgroundCount);
}

TEST_F(SettingsDialogTest, StoredAvatarOrBackgroundOutOfRangeMarksTheDefault) {
    store.put(data::Avatar::dataId, "6");
    // 4000000000 fits in an unsigned 32-bit number but would be -294967296 as a signed one, which
    // a check against the upper bound alone would let through. It must count as out of range and
    // mark button 2.
    store.put(data::Background::dataId, "4000000000");
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(isUnder(dialog->getAvatarIndicator(), dialog->getAvatarButton(0)));
    EXPECT_TRUE(isUnder(dialog->getBackgroundIndicator(), dialog->getBackgroundButton(2)));
}

TEST_F(SettingsDialogTest, TheSwitchesClickThenCallTheAudioService) {
    // Music starts off and sound keeps its default of on, so the first taps on the two switches go
    // in opposite directions.
    store.put(data::MusicEnabled::dataId, "0");
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(dialog->getSoundSwitch()->isOn());
    EXPECT_FALSE(dialog->getMusicSwitch()->isOn());
    tap(dialog->getSoundSwitch());
    tap(dialog->getMusicSwitch());
    tap(dialog->getSoundSwitch());
    // The sound switch goes off and then on again, with the music switch turned on in between.
    // Opening the dialog adds no call, so these three are the whole log.
    EXPECT_THAT(audioCalls, ElementsAre("effects off", "music on", "effects on"));
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(SettingsDialogTest, TheLanguageButtonRetitlesTheOpenDialog) {
    stage::RefPtr<SettingsDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getLanguageButton());
    EXPECT_EQ(LanguageSwitcher::getInstance()->getCurrentLanguage(), Language::English);
    // The choice is also stored, with English as "1", and not just applied to the open dialog.
    EXPECT_EQ(store.stored(DataId::Language), "1");
    EXPECT_TRUE(shows(dialog->getLanguageButton(), "flag-en.png"));
    EXPECT_EQ(dialog->getShowRemainingCardsButton()->getTitleText(), "On");
    EXPECT_EQ(dialog->getDifficultyButton()->getTitleText(), "Medium");
    // This steps the difficulty from 3 to 4 while English is on, so the new title must be looked
    // up in the current language: "Medium" becomes "Hard".
    tap(dialog->getDifficultyButton());
    EXPECT_EQ(dialog->getDifficultyButton()->getTitleText(), "Hard");

    tap(dialog->getLanguageButton());
    EXPECT_TRUE(shows(dialog->getLanguageButton(), "flag-vi.png"));
    // Still difficulty 4, now in Vietnamese. Changing the language retitles the button and leaves
    // the setting alone.
    EXPECT_EQ(dialog->getDifficultyButton()->getTitleText(), "Khó");
}

TEST_F(SettingsDialogTest, TheCloseButtonAndTheBackKeyCloseItWithOneClick) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        // Cleared in each round, so that exactly one click is expected from each way of closing.
        played.clear();
        stage::RefPtr<SettingsDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        if (backKey) {
            pressBack();
        } else {
            tap(dialog->getChildByName("close"));
        }
        EXPECT_EQ(topDialog<SettingsDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    }
}

} // namespace
} // namespace dravlon
