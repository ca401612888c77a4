/*
 * Puts an edit box on a dark bar and turns entered lines into commands. A touch on the bar arms
 * the box's opening action, and a large enough move disarms it again, which is how a tap and a
 * drag are told apart. processLine breaks a line into words and stops at the first pool that
 * accepts them, so the order in which pools are added is their priority.
 */
#include "libraries/kx-library/KXConsole.h"

#include <cctype>
#include <sstream>

#include "libraries/kx-library/KXDialogComponent.h"
#include "platform/stage/Director.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/EditBox.h"

namespace kx {

namespace {

// Compared with the squared length of a single move event, which saves a square root: a step of
// (3, 1) gives 10 and counts as a drag, (3, 0) gives 9 and does not.
constexpr float DragThresholdSquared = 10;

std::vector<std::string> upperCaseWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        for (char& c : word) {
            // Changes only a to z, whatever the locale, and leaves other bytes alone: "add money
            // 500" becomes ADD, MONEY and 500. Fixed words in a pattern must therefore be upper
            // case to match.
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

Console::~Console() {
    if (editBox_ != nullptr) {
        editBox_->setDelegate(nullptr); // the box may outlive the delegate it points to
    }
}

bool Console::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowTouches(true);
    const float width = stage::Director::getInstance()->getWinSize().width;
    setContentSize({width, Height});
    addChild(stage::LayerColor::create(stage::Color4B(0, 0, 0, 100), width, Height));
    editBox_ = createEditBox(width);
    addChild(editBox_);
    addComponent(dialog::DialogComponent::create());
    return true;
}

stage::ui::EditBox* Console::createEditBox(float width) {
    using stage::ui::EditBox;
    stage::Scale9Sprite* background = stage::Scale9Sprite::createWithSpriteFrame(stage::Sprite::create()->getSpriteFrame());
    // The box is created with a background, but hiding it leaves the bar's dark layer as the only
    // backdrop.
    background->setVisible(false);
    EditBox* box = EditBox::create({width, Height}, background);
    // The box covers the bar, so it must let touches through for the bar's own handlers to see
    // them.
    box->setSwallowTouches(false);
    box->setAnchorPoint({0.5f, 1});
    box->setPositionType(stage::ui::Widget::PositionType::Percent);
    box->setPositionPercent({0.5f, 1});
    box->setInputMode(EditBox::InputMode::SingleLine);
    box->setInputFlag(EditBox::InputFlag::InitialCapsAllCharacters);
    box->setReturnType(EditBox::KeyboardReturnType::Send);
    box->setFontName("Arial");
    box->setFontSize(20);
    box->setFontColor(stage::Color4B(200, 200, 200, 255));
    box->setDelegate(&delegate_);
    box->addComponent(dialog::DialogComponent::create());
    return box;
}

bool Console::onTouchBegan(stage::Touch* touch, stage::Event* event) {
    // Set again on every touch, because a drag during the previous one may have removed it.
    editBox_->addTouchEventListener(
        [box = editBox_](stage::Ref* sender, TouchEventType type) { box->touchDownAction(sender, type); });
    return Widget::onTouchBegan(touch, event);
}

void Console::onTouchMoved(stage::Touch* touch, stage::Event* event) {
    Widget::onTouchMoved(touch, event);
    const stage::Vec2 delta = touch->getDelta();
    setPosition(getPosition() + delta);
    if (delta.x * delta.x + delta.y * delta.y >= DragThresholdSquared) {
        editBox_->addTouchEventListener(nullptr); // a drag does not open the keyboard when it ends
    }
}

Console* Console::addCommandPool(detail::CommandPoolBase* pool) {
    // The pool is owned from here on and deleted with the console, so it has to come from new and
    // must not be deleted by the caller.
    pools_.emplace_back(pool);
    return this;
}

void Console::processLine(const std::string& line) {
    const std::vector<std::string> words = upperCaseWords(line);
    for (const auto& pool : pools_) {
        // A line that no pool accepts is dropped without a message.
        if (pool->process(words)) {
            return;
        }
    }
}

} // namespace kx
