#pragma once

#include <memory>

#include "libraries/kx-library/KXDataHandler.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SpriteLoader.h"
#include "platform/stage/ResolutionPolicy.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

// The full-window table background: the picture "background-<n>.jpg" of the background chosen in
// the settings, changed the moment the choice changes, wherever the sprite is on screen. Designer
// class name "BackgroundSprite", loaded by `DesignerLoader<BackgroundSprite>::loader(policy)`.
//
// Once loaded it is scaled to the window: with the no-border policy uniformly, so that it covers
// the window and is cropped; with any other policy stretched to the window on each axis.
class BackgroundSprite : public stage::Sprite, public designer::NodeLoaderListener {
public:
    using BaseLoader = designer::SpriteLoader;

    static BackgroundSprite* create(stage::ResolutionPolicy policy);
    ~BackgroundSprite() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    // The stored choice.
    void updateSprite();
    // A missing picture leaves the sprite as it is.
    void updateSprite(unsigned index);

    stage::ResolutionPolicy getResolutionPolicy() const { return policy_; }

protected:
    BackgroundSprite() = default;

private:
    void onStored(unsigned dataId, const std::string& value);

    stage::ResolutionPolicy policy_ = stage::ResolutionPolicy::NoBorder;
    std::unique_ptr<kx::DataHandler> observer_;
};

} // namespace dravlon
