/*
 * Shows the background picture whose index is in the stored data and scales the sprite to the
 * window. The index reaches `updateSprite(unsigned)` in two ways: read from the store at each
 * `onEnter`, and parsed from the text that the data observer delivers. Scaling is separate, done
 * in `onNodeLoaded` from the content size at that moment. An index that cannot be read or parsed
 * leaves the present picture in place.
 */
#include "Classes/common/BackgroundSprite.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <new>
#include <string>

#include "Classes/components/DataId.h"
#include "Classes/components/StoredData.h"
#include "platform/stage/Director.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace dravlon {

namespace {

std::string pictureName(unsigned index) {
    return "background-" + std::to_string(index) + ".jpg";
}

bool parseIndex(const std::string& text, unsigned& index) {
    const char* end = text.data() + text.size();
    // The second test demands that the whole text was used: "12" gives 12, while "12a" stops at
    // the letter and is refused. Empty text is an error.
    const auto [next, error] = std::from_chars(text.data(), end, index);
    return error == std::errc() && next == end;
}

} // namespace

BackgroundSprite* BackgroundSprite::create(stage::ResolutionPolicy policy) {
    auto* sprite = stage::initializedOrNull(new (std::nothrow) BackgroundSprite());
    if (sprite == nullptr) {
        return nullptr;
    }
    // The policy takes effect in `onNodeLoaded`, so it has to be set before the sprite is handed
    // to a loader.
    sprite->policy_ = policy;
    return sprite;
}

BackgroundSprite::~BackgroundSprite() = default;

bool BackgroundSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    auto observer = std::make_unique<kx::DataHandler>(kx::DataHandler::LowestPriority);
    // The callback holds a bare `this`; the sprite owns the observer, so the observer does not
    // outlive it.
    observer->setCallback(kx::DataHandler::SetCallback(
        [this](unsigned dataId, const std::string&, const std::string& value) { onStored(dataId, value); }));
    observer_ = std::move(observer);
    return true;
}

void BackgroundSprite::onEnter() {
    Sprite::onEnter();
    updateSprite();
}

void BackgroundSprite::onExit() {
    Sprite::onExit();
}

void BackgroundSprite::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    const stage::Size& content = getContentSize();
    // An empty picture would make the scales below divide by zero.
    if (content.width <= 0 || content.height <= 0) {
        return;
    }
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    const float scaleX = window.width / content.width;
    const float scaleY = window.height / content.height;
    if (policy_ == stage::ResolutionPolicy::NoBorder) {
        // The larger factor covers both axes. A 1200x640 picture in a 960x640 window has factors
        // 0.8 and 1; taking 1 leaves 240 of its width outside the window, where the other branch
        // would squeeze it to 0.8 by 1.
        setScale(std::max(scaleX, scaleY));
    } else {
        setScaleX(scaleX);
        setScaleY(scaleY);
    }
}

void BackgroundSprite::updateSprite() {
    unsigned index = 0;
    // A failed read is logged and ends here, so that entering the scene goes on.
    try {
        index = kx::get<data::Background>();
    } catch (const std::exception& error) {
        stage::Log::printf(stage::Log::Error, "BackgroundSprite: the stored background is unreadable (%s)",
                           error.what());
        return;
    }
    updateSprite(index);
}

void BackgroundSprite::updateSprite(unsigned index) {
    stage::Texture2D* texture = stage::TextureCache::getInstance()->addImage(pictureName(index));
    if (texture == nullptr) {
        return; // the texture cache has logged the name
    }
    setTexture(texture);
    // The whole picture, whatever the file gave before.
    setTextureRect(stage::Rect(stage::Vec2(), texture->getContentSize()));
}

void BackgroundSprite::onStored(unsigned dataId, const std::string& value) {
    unsigned index = 0;
    // The id is tested first, so the text of any other entry is never parsed.
    if (dataId != DataId::Background || !parseIndex(value, index)) {
        return;
    }
    updateSprite(index);
}

} // namespace dravlon
