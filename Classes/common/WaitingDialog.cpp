/*
 * Shows a spinner over a dimmed window until the owner hides it or a time limit runs out. The flag
 * waiting_ is raised by show and lowered by hide, and it makes repeated hides harmless. The limit
 * is a tagged action on the dialog itself, started by the did-show callback and stopped by hide.
 */
#include "Classes/common/WaitingDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/WaitingSprite.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/Log.h"
#include "platform/stage/Sequence.h"

#include "platform/stage/Initialized.h"
namespace dravlon {

WaitingDialog* WaitingDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) WaitingDialog());
}

bool WaitingDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    sprite_ = WaitingSprite::openNode();
    // Without its picture the dialog still initialises and blocks the window.
    if (sprite_ != nullptr) {
        sprite_->setPositionNormalized({0.5f, 0.5f});
        addChild(sprite_);
    }
    setContentSize(stage::Director::getInstance()->getWinSize());
    addDialogDidShowCallback([this](Dialog*) { startTimeCap(); }, 0);
    return true;
}

void WaitingDialog::show(unsigned level) {
    // Raised before the base call, because the did-show callback tests it in startTimeCap and
    // would start no limit if it were still false.
    waiting_ = true;
    Dialog::show(level);
}

void WaitingDialog::hide() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    // Stops the pending limit, so that one left from this showing cannot close a later one early.
    stopActionByTag(TimeCapActionTag);
    Dialog::hide();
}

void WaitingDialog::startTimeCap() {
    // At most one limit runs: a new showing gets its full 60 seconds, not the rest of an earlier
    // count.
    stopActionByTag(TimeCapActionTag);
    if (!waiting_) {
        return; // hidden again before its show had finished
    }
    stage::Action* cap = stage::Sequence::create({stage::DelayTime::create(TimeCap), stage::CallFunc::create([this] {
                                                      if (!isActive()) {
                                                          return; // taken down some other way
                                                      }
                                                      stage::Log::write(stage::Log::Warn, "dravlon",
                                                                        "waiting indicator: no result came, it comes down");
                                                      hide();
                                                  })});
    cap->setTag(TimeCapActionTag);
    runAction(cap);
}

void WaitingDialog::onEnter() {
    Dialog::onEnter();
}

void WaitingDialog::onExit() {
    Dialog::onExit();
}

} // namespace dravlon
