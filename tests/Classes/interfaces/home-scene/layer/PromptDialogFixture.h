#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/DailyRewardManager.h"
#include "Classes/interfaces/home-scene/layer/PromptDialogs.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Node.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/common/RecordingAnalytics.h"

namespace dravlon {

// The running scene over the built resources, with the prompts' openers installed as at start-up
// and the screens recorded.
class PromptDialogFixture : public BuiltResourcesFixture {
protected:
    static constexpr long long Day = 86400;

    PromptDialogFixture() {
        PromptDialogs::installOpeners();
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
    }
    ~PromptDialogFixture() override {
        DailyRewardManager::getInstance().setDialogOpener(nullptr);
        AppRateManager::getInstance().setDialogOpener(nullptr);
        ServiceLocator::deregisterAnalytics();
    }

    template <typename T>
    static T* topDialog() {
        return dynamic_cast<T*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    }

    void tap(const stage::Node* node) {
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.step(3);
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

    std::vector<std::string> screens;
    long long now = 1'700'000'000;
};

} // namespace dravlon
