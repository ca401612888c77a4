/*
 * Declares a widget that carries its title key, icon frame name and promotion from creation until
 * its designer file is loaded. The three designer interfaces let the loader hand it child nodes,
 * ask it for click handlers and tell it when loading is done. Build one with createNode(), since
 * create() alone gives a tile with no title or icon node.
 */
#pragma once

#include <string>

#include "Classes/common/CrossPromotion.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace dravlon {

class MultilingualLabel;

// One tile of the cross-promotion panel, read from "common/PromotionButton": the advertised
// app's title by key and its icon. Its button only clicks.
class PromotionButton : public stage::ui::Widget,
                        public designer::NodeLoaderListener,
                        public designer::MemberAssigner,
                        public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/PromotionButton";
    static constexpr const char* ClassName = "PromotionButton";

    // The tile, loaded; null when the file has no root of this class.
    static PromotionButton* createNode(const std::string& titleKey, const std::string& iconFrame,
                                       CrossPromotion promotion);
    // For the loader only.
    static PromotionButton* create(const std::string& titleKey, const std::string& iconFrame,
                                   CrossPromotion promotion);
    bool initWithParams(const std::string& titleKey, const std::string& iconFrame, CrossPromotion promotion);

    void onActionButtonPressed();

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    const std::string& getTitleKey() const { return titleKey_; }
    const std::string& getIconFrame() const { return iconFrame_; }
    CrossPromotion getPromotion() const { return promotion_; }
    // Null until onAssignMember() has bound the node, and still null if the file has no node named
    // textTitle; getIcon() behaves alike for spriteIcon.
    MultilingualLabel* getTitle() const { return textTitle_; }
    stage::Sprite* getIcon() const { return spriteIcon_; }

protected:
    PromotionButton() = default;

private:
    // Kept as copies because they are needed only later, in onNodeLoaded(), when the caller's
    // strings may be gone.
    std::string titleKey_;
    std::string iconFrame_;
    // Phom is just the starting value: initWithParams() replaces it before create() returns a
    // tile.
    CrossPromotion promotion_ = CrossPromotion::Phom;
    MultilingualLabel* textTitle_ = nullptr;
    stage::Sprite* spriteIcon_ = nullptr;
};

} // namespace dravlon
