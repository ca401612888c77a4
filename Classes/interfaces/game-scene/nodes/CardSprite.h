#pragma once

#include <memory>
#include <string>

#include "Classes/interfaces/game-scene/nodes/CardState.h"
#include "engine/core/Card.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "libraries/kx-library/KXPool.h"
#include "platform/designer/SpriteLoader.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

// The picture of one playing card: its face in one of two face styles, or a card back in one of
// nine back styles, with a highlight overlay when highlighted. The styles follow the stored
// settings and change on screen as soon as they are written. Sprites are lent from one
// process-wide pool (`getSprite`, `recycleSprite`). Designer class name "CardSprite".
class CardSprite : public stage::Sprite {
public:
    // The engine's sprite loader under the class's designer loader
    // (`DesignerLoader<CardSprite>::loader()`), which creates each sprite through `create`.
    class SpriteLoaderBase : public designer::SpriteLoader {
    protected:
        void beginNode() {}
    };
    using BaseLoader = SpriteLoaderBase;

    static constexpr const char* HighlightName = "card-hilight";
    static constexpr const char* HighlightFrame = "card-hilight.png";
    static constexpr unsigned BackStyleCount = 9;

    static CardSprite* create();
    // A sprite from the pool, reset to a plain face-down card at the origin. It still holds the
    // card it held before.
    static CardSprite* getSprite();
    // Gives a sprite back to the pool; the caller has removed it from its parent.
    static void recycleSprite(CardSprite* sprite);

    // The frame names of a card face and of a back. A face style or back beyond the pictures
    // that exist shows the first style.
    static std::string faceFrameName(unsigned frontStyle, const engine::core::Card& card);
    static std::string backFrameName(unsigned backStyle);

    bool init() override;
    void resume() override;

    void setState(CardState state);
    CardState getState() const { return state_; }
    void setCard(const engine::core::Card& card);
    const engine::core::Card& getCard() const { return card_; }
    void setSelected(bool selected);
    bool isSelected() const { return state_ == CardState::Highlighted; }

    // A new sprite (not from the pool) with the same state and card.
    CardSprite* clone() const;

    void updateCardBackStyleIndex(unsigned index);
    void updateCardFrontStyleIndex(unsigned index);
    // Reads both stored styles and redraws for each that changed.
    void updateStyle();

    unsigned getBackStyleIndex() const { return backStyle_; }
    unsigned getFrontStyleIndex() const { return frontStyle_; }
    const std::string& getFrameName() const { return frameName_; }

protected:
    CardSprite() = default;

private:
    static kx::Pool<CardSprite>* const s_cardPool_;

    void onStoredStyleChanged(unsigned dataId, const std::string& value);
    void updateDisplay();
    void updateSpriteFrame(const std::string& name);
    void addHighlight();

    engine::core::Card card_;
    CardState state_ = CardState::Back;
    unsigned backStyle_ = 0;
    unsigned frontStyle_ = 0;
    std::string frameName_;
    std::unique_ptr<kx::DataHandler> styleObserver_;
};

} // namespace dravlon
