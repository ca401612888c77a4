#pragma once

#include <string>

#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace dravlon {

// The frame behind an ad slot: a background picture stretched over the whole frame and a text
// picture centred in it, keeping its proportions and filling at most two thirds of the frame
// each way. Designer class name "AdsBackground", loaded by `DesignerLoader<AdsBackground>::loader()`;
// members "backgroundSprite" and "textSprite".
class AdsBackground : public stage::ui::Widget,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner {
public:
    using BaseLoader = kx::UiWidgetLoader;

    static constexpr float TextShare = 1.5f;

    static AdsBackground* create();

    // Lays the two pictures out over the new size.
    void setContentSize(const stage::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;

    stage::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    stage::Sprite* getTextSprite() const { return textSprite_; }

protected:
    AdsBackground() = default;

private:
    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Sprite* textSprite_ = nullptr;
};

} // namespace dravlon
