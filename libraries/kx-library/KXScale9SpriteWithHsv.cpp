/*
 * Builds nine-slice sprites that draw with an HSV program state of their own. Each factory takes
 * that state before it runs a base initialiser and then passes the outcome to one shared finishing
 * step. From then on the setter turns other states away, and each draw refreshes the colour
 * matrix, which the state's uniform callback reads.
 */
#include "libraries/kx-library/KXScale9SpriteWithHsv.h"

#include "libraries/kx-library/KXHsvProgram.h"
#include "platform/stage/gl/GLProgram.h"

namespace kx {

// Ends each factory: a sprite that failed is deleted at once, as it is not in the autorelease pool
// yet, and a good one is autoreleased.
Scale9SpriteWithHsv* Scale9SpriteWithHsv::made(Scale9SpriteWithHsv* sprite, bool initialised) {
    if (!initialised) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() {
    auto* sprite = new Scale9SpriteWithHsv();
    return made(sprite, sprite->init());
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) {
    auto* sprite = new Scale9SpriteWithHsv();
    // The && keeps the order: the program is taken first, and without one the file is not loaded
    // at all.
    return made(sprite, sprite->takeHsvProgram() && sprite->initWithFile(file));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file, const stage::Rect& rect,
                                                 const stage::Rect& capInsets) {
    auto* sprite = new Scale9SpriteWithHsv();
    return made(sprite, sprite->takeHsvProgram() && sprite->initWithFile(file, rect, capInsets));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(stage::SpriteFrame* frame,
                                                                const stage::Rect& capInsets) {
    auto* sprite = new Scale9SpriteWithHsv();
    return made(sprite, sprite->takeHsvProgram() && sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(const std::string& name,
                                                                    const stage::Rect& capInsets) {
    auto* sprite = new Scale9SpriteWithHsv();
    return made(sprite, sprite->takeHsvProgram() && sprite->initWithSpriteFrameName(name, capInsets));
}

bool Scale9SpriteWithHsv::init() {
    return takeHsvProgram() && Scale9Sprite::init();
}

// Taken before the base initialiser runs, so that the base finds a program state and keeps it.
bool Scale9SpriteWithHsv::takeHsvProgram() {
    // A repeated call, as when init runs after the program was taken, keeps the state and its
    // callback.
    if (hsvState_) {
        return true;
    }
    hsvState_ = createHsvProgramState();
    if (!hsvState_) {
        return false;
    }
    // The callback reads the matrix of this sprite through a plain pointer, so the state belongs
    // to this sprite alone. Sharing it would colour other sprites with this one's matrix.
    hsvState_->setUniformCallback("u_hsv", [this](stage::GLProgram* program, const stage::GLProgramState::Uniform* uniform) {
        program->setUniformLocationWithMatrix4fv(uniform->location, getHsvMatrix().m.data(), 1);
    });
    Scale9Sprite::setGLProgramState(hsvState_.get());
    return true;
}

void Scale9SpriteWithHsv::setGLProgramState(stage::GLProgramState* state) {
    // Any other state is dropped silently, so the HSV program survives a base class or caller that
    // sets its own. Until the program has been taken, hsvState_ is null and only a null state
    // passes.
    if (state == hsvState_.get()) {
        Scale9Sprite::setGLProgramState(state);
    }
}

void Scale9SpriteWithHsv::draw(stage::Renderer& renderer, const stage::Mat4& transform, std::uint32_t flags) {
    // Comes before the base draw, so that changes to the HSV values made since the last frame are
    // in the matrix when the uniform is set.
    updateMatrix();
    Scale9Sprite::draw(renderer, transform, flags);
}

bool Scale9SpriteWithHsv::updateWithSprite(stage::Sprite* sprite, const stage::Rect& rect, bool rotated,
                                           const stage::Vec2& offset, const stage::Size& originalSize,
                                           const stage::Rect& capInsets) {
    return Scale9Sprite::updateWithSprite(sprite, rect, rotated, offset, originalSize, capInsets);
}

} // namespace kx
