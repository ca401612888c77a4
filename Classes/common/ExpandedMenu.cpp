/*
 * Runs a menu that folds open and shut by scaling its height, with a dim layer behind it and a
 * touch listener that closes it on a touch outside. `shown_` and the listener switch together
 * inside the fold actions: on when unfolding ends, off when folding starts. The dim layer spans
 * more, from the start of unfolding to the end of folding. `onEnter` prepares layer and listener
 * and folds the menu; `onExit` removes the listener. Button presses arrive through the selector
 * names resolved near the end.
 */
#include "Classes/common/ExpandedMenu.h"

#include <new>

#include "Classes/agents/AgentSettings.h"
#include "Classes/agents/GameServices.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/Application.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/DelayTime.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ScaleTo.h"
#include "platform/stage/Sequence.h"
#include "platform/stage/gl/LayerColor.h"

namespace dravlon {

ExpandedMenu* ExpandedMenu::createNode() {
    // The menu's own class is registered beside the loaders for its parts; a file whose root is of
    // another class gives null.
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addMultilingualLabel()
        .addMultilingualButton()
        .addClass<ExpandedMenu>(ClassName)
        .addButtonEx()
        .read<ExpandedMenu>(FileName);
}

ExpandedMenu* ExpandedMenu::create() {
    return stage::initializedOrNull(new (std::nothrow) ExpandedMenu());
}

bool ExpandedMenu::init() {
    if (!Widget::init()) {
        return false;
    }
    shown_ = false;
    return true;
}

void ExpandedMenu::onEnter() {
    Widget::onEnter();
    // Comes before `hideMenu`, whose steps act on the layer and the listener prepared here. The
    // menu thus folds at each entry, even if it was open when it left.
    initTouchListener();
    hideMenu();
}

void ExpandedMenu::onExit() {
    DialogHelpers::dropDimLayerOnExit(this, dimLayer_);
    if (outsideListener_ != nullptr) {
        // The listener's callback holds a bare `this`. Clearing the pointer as well lets the next
        // entry make a new listener, since `initTouchListener` makes one only when it is null.
        stage::Director::getInstance()->getEventDispatcher()->removeEventListener(outsideListener_);
        outsideListener_ = nullptr;
    }
    Widget::onExit();
}

void ExpandedMenu::initTouchListener() {
    DialogHelpers::placeDimLayerBehind(this, dimLayer_);
    // The layer may be newly made, and so visible, or kept from before; either way its visibility
    // is brought in line with the menu's state.
    setDimmed(shown_);
    if (outsideListener_ == nullptr) {
        outsideListener_ = stage::EventListenerTouchOneByOne::create();
        outsideListener_->setSwallowTouches(true);
        // Returning true claims the touch: without that `onTouchEnded` would not follow, and
        // swallowing would not keep the touch from what lies behind.
        outsideListener_->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
        outsideListener_->onTouchEnded = [this](stage::Touch*, stage::Event*) { onButtonOutsidePressed(); };
        // At the menu's own priority, so its buttons, drawn above it, take their touches first.
        stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(outsideListener_,
                                                                                                    this);
    }
    // A disabled listener lets touches through, which a folded menu needs because this one claims
    // every touch it gets.
    setOutsideListenerEnabled(shown_);
}

void ExpandedMenu::setOutsideListenerEnabled(bool enabled) {
    if (outsideListener_ != nullptr) {
        outsideListener_->setEnabled(enabled);
    }
}

void ExpandedMenu::setDimmed(bool dimmed) {
    if (dimLayer_) {
        dimLayer_->setVisible(dimmed);
    }
}

void ExpandedMenu::showMenu() {
    // The steps run one after another, so touches outside are not acted on until the menu is fully
    // open. Only the height is folded; the horizontal scale ends at 1 both ways.
    runAction(stage::Sequence::create({
        stage::CallFunc::create([this] { setDimmed(true); }),
        stage::ScaleTo::create(FoldDuration, 1, 1),
        stage::CallFunc::create([this] {
            shown_ = true;
            setOutsideListenerEnabled(true);
        }),
    }));
}

void ExpandedMenu::hideMenu() {
    // The mirror of `showMenu`: the menu counts as closed before it starts to shrink, and the
    // dimming goes only when it is flat.
    runAction(stage::Sequence::create({
        stage::CallFunc::create([this] {
            shown_ = false;
            setOutsideListenerEnabled(false);
        }),
        stage::ScaleTo::create(FoldDuration, 1, 0),
        stage::CallFunc::create([this] { setDimmed(false); }),
    }));
}

void ExpandedMenu::onButtonOutsidePressed() {
    DialogHelpers::playClickSound();
    // Any running action blocks closing, so a second touch cannot start a second fold on top of
    // the first. The click has sounded by then, even for a touch that is ignored.
    if (getNumberOfRunningActions() > 0 || !shown_) {
        return;
    }
    hideMenu();
    // The first step of `hideMenu` waits for the action to be run, so the listener is switched off
    // here at once.
    setOutsideListenerEnabled(false);
}

void ExpandedMenu::onButtonSettingsPressed() {
    DialogHelpers::playClickSound();
    DialogHelpers::showAtTopLevel<SettingsDialog>();
    // Folding does not depend on the dialog: it starts even when the dialog could not be opened.
    hideMenu();
}

void ExpandedMenu::onButtonLeaderboardPressed() {
    DialogHelpers::playClickSound();
    ServiceLocator::getAnalytics()->trackEvent("Expand", "Leaderboard button", "", -1.0f);
    // When signed out this starts a sign-in instead. The menu stays open, as it does for help.
    GameServices::getInstance().showAllLeaderboards();
}

// Achievements have no action yet, not even the click.
void ExpandedMenu::onButtonAchivementPressed() {}

void ExpandedMenu::onButtonMoreGamesPressed() {
    DialogHelpers::playClickSound();
    // The delayed link and the fold are separate actions that run side by side, so neither waits
    // for the other.
    openLinkSoon(AgentSettings::moreGamesUrl);
    hideMenu();
}

void ExpandedMenu::onButtonFacebookPressed() {
    DialogHelpers::playClickSound();
    openLinkSoon(AgentSettings::socialPageUrl);
    hideMenu();
}

void ExpandedMenu::onButtonRatingPressed() {
    DialogHelpers::playClickSound();
    openLinkSoon(AgentSettings::rateStoreUrl);
    hideMenu();
}

void ExpandedMenu::onButtonHelpPressed() {
    DialogHelpers::playClickSound();
    DialogHelpers::showAtTopLevel<TutorialDialog>();
}

void ExpandedMenu::openLinkSoon(const std::string& url) {
    // The address is captured by value because the call runs after the delay, when the caller's
    // string may be gone. As an action of the menu, the wait also counts in
    // `getNumberOfRunningActions` and holds off closing by a touch outside.
    runAction(stage::Sequence::create({
        stage::DelayTime::create(LinkDelay),
        stage::CallFunc::create([url] {
            if (stage::Application* application = stage::Application::getInstance()) {
                application->openURL(url);
            }
        }),
    }));
}

void ExpandedMenu::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool ExpandedMenu::onAssignMember(stage::Ref*, const std::string&, stage::Node*) {
    // No designer node is kept as a member, so each name is reported as not handled.
    return false;
}

designer::MenuHandler ExpandedMenu::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    // An empty handler tells the reader that a selector meant for another target is not resolved
    // here.
    if (target != this) {
        return {};
    }
    // Names are matched as text, so a renamed method must keep the string that the designer file
    // uses, the spelling "Achivement" included.
    return SelectorBinding(selectorName)
        .bind("ExpandedMenu::onButtonSettingsPressed", [this](stage::Ref*) { onButtonSettingsPressed(); })
        .bind("ExpandedMenu::onButtonLeaderboardPressed", [this](stage::Ref*) { onButtonLeaderboardPressed(); })
        .bind("ExpandedMenu::onButtonAchivementPressed", [this](stage::Ref*) { onButtonAchivementPressed(); })
        .bind("ExpandedMenu::onButtonMoreGamesPressed", [this](stage::Ref*) { onButtonMoreGamesPressed(); })
        .bind("ExpandedMenu::onButtonFacebookPressed", [this](stage::Ref*) { onButtonFacebookPressed(); })
        .bind("ExpandedMenu::onButtonRatingPressed", [this](stage::Ref*) { onButtonRatingPressed(); })
        .bind("ExpandedMenu::onButtonHelpPressed", [this](stage::Ref*) { onButtonHelpPressed(); })
        .getSelector();
}

designer::ControlHandler ExpandedMenu::onResolveControlSelector(stage::Ref*, const std::string&) {
    // The buttons are served by the menu selectors above; no control event is resolved.
    return {};
}

} // namespace dravlon
