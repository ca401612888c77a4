/*
 * Joins the nine-slice sprite of the engine with the HSV values and matrix of the protocol class.
 * Objects come from the factories alone, as the constructor is private, and the overrides keep the
 * program in place and the matrix current.
 */
#pragma once

#include <string>

#include "libraries/kx-library/KXHsvProtocol.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/Scale9Sprite.h"

namespace kx {

/// A nine-slice sprite drawn through its colour matrix; it keeps the HSV program whatever state
/// it is handed.
class Scale9SpriteWithHsv : public stage::Scale9Sprite, public HsvProtocol {
public:
    // Like the other factories, gives an autoreleased sprite, or null when the program or the base
    // initialiser fails.
    static Scale9SpriteWithHsv* create();
    static Scale9SpriteWithHsv* create(const std::string& file);
    static Scale9SpriteWithHsv* create(const std::string& file, const stage::Rect& rect, const stage::Rect& capInsets);
    static Scale9SpriteWithHsv* createWithSpriteFrame(stage::SpriteFrame* frame,
                                                      const stage::Rect& capInsets = stage::Rect::zero());
    static Scale9SpriteWithHsv* createWithSpriteFrameName(const std::string& name,
                                                          const stage::Rect& capInsets = stage::Rect::zero());

    bool init() override;
    void setGLProgramState(stage::GLProgramState* state) override;
    void draw(stage::Renderer& renderer, const stage::Mat4& transform, std::uint32_t flags) override;
    bool updateWithSprite(stage::Sprite* sprite, const stage::Rect& rect, bool rotated, const stage::Vec2& offset,
                          const stage::Size& originalSize, const stage::Rect& capInsets) override;

private:
    Scale9SpriteWithHsv() = default;
    static Scale9SpriteWithHsv* made(Scale9SpriteWithHsv* sprite, bool initialised);
    // Creates and installs the program state on the first successful call; later calls just report
    // success. False means that no state could be made.
    bool takeHsvProgram();

    // Holds a reference for the sprite's lifetime and also serves as the mark that the program has
    // been taken.
    stage::RefPtr<stage::GLProgramState> hsvState_;
};

} // namespace kx
