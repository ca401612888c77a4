#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage {
class Sprite;
}
namespace stage::ui {
class Text;
}

namespace dravlon {

class MultilingualLabel;

// The announcement of a VIP level reached or lost, read from "common/VipLevelUpLayer": the badge
// of the user's level pulsing over a turning light, the level's name and the result. Leaving it
// (the back key or its button) opens the home scene, once. It adds no dim layer.
//
//     VipLevelUpLayer::openNode()->setIsLevelUp(true)->show(level);
class VipLevelUpLayer : public kx::dialog::Dialog,
                        public kx::BackButtonListener<VipLevelUpLayer>,
                        public designer::NodeLoaderListener,
                        public designer::MemberAssigner,
                        public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/VipLevelUpLayer";
    static constexpr const char* ClassName = "VipLevelUpLayer";
    static constexpr const char* ScreenName = "Vip level up layer";
    static constexpr float PulseSeconds = 2;
    static constexpr float PulseLarge = 1.05f;
    static constexpr float PulseSmall = 0.95f;
    static constexpr float TurnSeconds = 2;
    // The names run from "VIP 1" for level 0 to "VIP 10" for level 9; the highest level keeps the last.
    static constexpr int LastNamedLevel = 9;

    // The layer, loaded and not shown; null when the file has no root of this class.
    static VipLevelUpLayer* openNode();
    // For the loader only.
    static VipLevelUpLayer* create();
    // The frame of a level's badge: "vip0.png" to "vip10.png".
    static std::string badgeFrameName(int level);

    VipLevelUpLayer* setIsLevelUp(bool levelUp);

    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;
    // The badge, the name and the result as the stored stars and the flag say now.
    void updateView();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    stage::Sprite* getRoundLight() const { return roundLight_; }
    stage::Sprite* getVipIcon() const { return vipIcon_; }
    stage::ui::Text* getVipName() const { return txtVip_; }
    MultilingualLabel* getResultText() const { return txtResult_; }
    const std::string& getBadgeFrame() const { return badgeFrame_; }

protected:
    VipLevelUpLayer() = default;

private:
    stage::Sprite* roundLight_ = nullptr;
    stage::Sprite* vipIcon_ = nullptr;
    // The badge pulses about the size its layout gives it.
    float iconScale_ = 1;
    stage::ui::Text* txtVip_ = nullptr;
    MultilingualLabel* txtResult_ = nullptr;
    std::string badgeFrame_;
    bool levelUp_ = false;
    bool leaving_ = false;
};

} // namespace dravlon
