#include "libraries/kx-library/KXConsole.h"

#include <cctype>
#include <sstream>

#include "libraries/kx-library/KXDialogComponent.h"
#include "platform/stage/Director.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/LayerColor.h"

namespace kx {

namespace {

constexpr float DragThresholdSquared = 10;

std::vector<std::string> upperCaseWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        for (char& c : word) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

Console* Console::create() {
    auto* console = new Console();
    if (!console->init()) {
        delete console;
        return nullptr;
    }
    console->autorelease();
    return console;
}

Console::Console() : delegate_(*this) {}

Console::~Console() = default;

bool Console::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowTouches(true);
    const float width = stage::Director::getInstance()->getWinSize().width;
    setContentSize({width, Height});
    addChild(stage::LayerColor::create(stage::Color4B(0, 0, 0, 100), width, Height));
    addComponent(dialog::DialogComponent::create());
    return true;
}

bool Console::onTouchBegan(stage::Touch* touch, stage::Event* event) {
    inputOpensOnRelease_ = true;
    return Widget::onTouchBegan(touch, event);
}

void Console::onTouchMoved(stage::Touch* touch, stage::Event* event) {
    Widget::onTouchMoved(touch, event);
    const stage::Vec2 delta = touch->getDelta();
    setPosition(getPosition() + delta);
    if (delta.x * delta.x + delta.y * delta.y >= DragThresholdSquared) {
        inputOpensOnRelease_ = false;
    }
}

Console* Console::addCommandPool(detail::CommandPoolBase* pool) {
    pools_.emplace_back(pool);
    return this;
}

void Console::processLine(const std::string& line) {
    const std::vector<std::string> words = upperCaseWords(line);
    for (const auto& pool : pools_) {
        if (pool->process(words)) {
            return;
        }
    }
}

} // namespace kx
