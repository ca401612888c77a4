/*
 * Loads one instant-win row and draws a full sample hand in it. The type travels from createNode()
 * through the loader and create() to initWithParams(), and waits in type_ until the child nodes
 * are bound. Then onTextsLoaded() asks TutorialSamples for a hand of that type and shows it in
 * nodeCard_.
 */
#include "Classes/common/TutorialInstantWinItem.h"

#include <new>

#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "platform/stage/Initialized.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/TutorialInstantWinItem";

} // namespace

TutorialInstantWinItem* TutorialInstantWinItem::createNode(const std::string& titleKey,
                                                           const std::string& descriptionKey, InstantWinType type) {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addMultilingualLabel()
        .add(ClassName,
             kx::GenericLoader<TutorialInstantWinItem, kx::UiWidgetLoader>::loader(titleKey, descriptionKey, type))
        .read<TutorialInstantWinItem>(FileName);
}

TutorialInstantWinItem* TutorialInstantWinItem::create(const std::string& titleKey, const std::string& descriptionKey,
                                                       InstantWinType type) {
    return stage::initializedOrNull(new (std::nothrow) TutorialInstantWinItem(),
                                    [&](TutorialInstantWinItem* item) { return item->initWithParams(titleKey, descriptionKey, type); });
}

bool TutorialInstantWinItem::initWithParams(const std::string& titleKey, const std::string& descriptionKey,
                                            InstantWinType type) {
    // type_ is set only after the base accepts the keys; on false create() gives null.
    if (!initWithKeys(titleKey, descriptionKey)) {
        return false;
    }
    type_ = type;
    return true;
}

void TutorialInstantWinItem::onTextsLoaded() {
    // Each call draws new random cards, so two rows of one type can differ. The step is fixed, not
    // derived from the card's width as in the combination rows.
    TutorialSamples::show(nodeCard_, TutorialSamples::instantWinSample(type_), TutorialSamples::InstantWinCardStep);
}

bool TutorialInstantWinItem::assignOwnMember(const std::string& memberName, stage::Node* node) {
    return MemberBinding(memberName, node, {kSource, "assignOwnMember", __LINE__}).bind("nodeCard", nodeCard_).isHandled();
}

} // namespace dravlon
