#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/interfaces/home-scene/layer/PromptDialogs.h"
#include "tests/Classes/common/DialogFixture.h"

namespace dravlon {

// The running scene over the built resources, with the prompts' openers installed as at start-up
// and the screens recorded.
class PromptDialogFixture : public DialogFixture {
protected:
    static constexpr long long Day = 86400;

    PromptDialogFixture() { PromptDialogs::installOpeners(); }
    ~PromptDialogFixture() override {
        DailyRewardManager::getInstance().setDialogOpener(nullptr);
        AppRateManager::getInstance().setDialogOpener(nullptr);
    }

    // Two quick taps, `framesApart` frames apart (0: both in one frame), then the frames that
    // a hiding dialog needs to be gone.
    void tapTwice(const stage::Node* node, int framesApart) {
        const stage::Vec2 point = node->getParent()->convertToWorldSpace(node->getPosition());
        kit.tap(point);
        kit.step(framesApart);
        kit.tap(point);
        kit.step(3);
    }

    long long now = 1'700'000'000;
};

} // namespace dravlon
