#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/components/DataId.h"
#include "Classes/services/SoundEffect.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {

// Every screen of the game drawn offscreen at 960 x 640 over this build's layouts, sheets,
// pictures and texts, once in Vietnamese and once in English, into
// <build>/gallery/<vi|en>/<screen>-<state>.png. A picture fails when its screen did not open or
// when anything was reported while it opened and settled: a missing text key, frame, picture or
// layout member (an assertion or error line of the log).
//
// One test per screen, in screens/<Screen>.cpp:
//
//     TEST_F(Gallery, QuitDialog) {
//         shoot("quit", "no-ad", [] { return showDialog(ExitDialog::openNode()); });
//     }
class Gallery : public ::testing::Test {
protected:
    // Opens one state of a screen in the running scene and returns its node, null when it did
    // not open. Dialogs show themselves at the top level; other nodes go into `scene()`.
    using Open = std::function<stage::Node*()>;
    // Looks at the screen once drawn, such as `expectRoomForEveryText`.
    using Check = std::function<void(const stage::Node*)>;

    Gallery();
    ~Gallery() override;
    void SetUp() override;

    // Draws the screen that `open` builds, in each language in turn on a fresh scene over the
    // table's felt, after `settle` seconds of its animations.
    void shoot(const std::string& screen, const std::string& state, const Open& open, float settle = 1,
               const Check& check = nullptr);
    // Every text shown under the node keeps apart from the others and inside the window, and a
    // button's title has `TitleRoom` points to spare on each side.
    static void expectRoomForEveryText(const stage::Node* node);
    static constexpr float TitleRoom = 4;

    // Shows a dialog at the top level; null when there is none.
    template <typename DialogType>
    static stage::Node* showDialog(DialogType* dialog) {
        if (dialog != nullptr) {
            dialog->show(DialogType::TopLevel);
        }
        return dialog;
    }

    // After `shoot`: the screen drawn last (in English) shows the style's panel at its bounds
    // (or at the bounds of its descendant `panelName`): its green rim, cream paper and title band;
    // and, when a name is given, the primary button of that name (a descendant) with its green face.
    void expectDialogLook(const std::string& primaryButtonName = "", const std::string& panelName = "");

    stage::Scene* scene() const { return scene_.get(); }
    stage::StageTestKit& kit() { return stage_.kit(); }
    stage::OffscreenStage& offscreen() { return stage_; }
    // The folder that the pictures of `language` ("vi", "en") go to.
    static std::string folder(const std::string& language);

    // False for the gallery's own checks, whose screens are not the game's.
    bool savesPictures = true;
    // The clock that the screens with a countdown read.
    long long now = 1'700'000'000;
    MemoryStore store;
    std::vector<SoundEffect> played;
    std::vector<std::string> screens;

private:
    void newScene();
    std::vector<std::string> reportedLines();

    stage::OffscreenStage stage_;
    stage::RefPtr<stage::Scene> scene_;
    stage::RefPtr<stage::Node> lastScreen_;
};

} // namespace dravlon
