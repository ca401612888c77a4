/*
 * Loads one numbered card-combination row and draws its sample hand. createNode() passes the
 * number, keys and type through the loader to create(); initWithParams() stores them while the row
 * still has no children. Once assignOwnMember() has bound the number text and the card node,
 * onTextsLoaded() fills both.
 */
#include "Classes/common/TutorialCardRankItem.h"

#include <new>

#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "platform/stage/ui/Text.h"
#include "platform/stage/Initialized.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/TutorialCardRankItem";

} // namespace

TutorialCardRankItem* TutorialCardRankItem::createNode(unsigned number, const std::string& titleKey,
                                                       const std::string& descriptionKey, CardRankType type) {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addMultilingualLabel()
        .add(ClassName,
             kx::GenericLoader<TutorialCardRankItem, kx::UiWidgetLoader>::loader(number, titleKey, descriptionKey, type))
        .read<TutorialCardRankItem>(FileName);
}

TutorialCardRankItem* TutorialCardRankItem::create(unsigned number, const std::string& titleKey,
                                                   const std::string& descriptionKey, CardRankType type) {
    return stage::initializedOrNull(new (std::nothrow) TutorialCardRankItem(),
                                    [&](TutorialCardRankItem* item) { return item->initWithParams(number, titleKey, descriptionKey, type); });
}

bool TutorialCardRankItem::initWithParams(unsigned number, const std::string& titleKey,
                                          const std::string& descriptionKey, CardRankType type) {
    // The keys go to the base first; if it fails, create() gives null and no half-filled row gets
    // out.
    if (!initWithKeys(titleKey, descriptionKey)) {
        return false;
    }
    number_ = number;
    type_ = type;
    return true;
}

void TutorialCardRankItem::onTextsLoaded() {
    if (textNumber_ != nullptr) {
        textNumber_->setString(std::to_string(number_));
    }
    // show() accepts a null nodeCard_, so only the number text needs a check here. ThirdOfACard
    // asks for a step of a third of a card's width: cards 90 wide stand at 0, 30 and 60.
    TutorialSamples::show(nodeCard_, TutorialSamples::cardRankSample(type_), TutorialSamples::ThirdOfACard);
}

bool TutorialCardRankItem::assignOwnMember(const std::string& memberName, stage::Node* node) {
    return MemberBinding(memberName, node, {kSource, "assignOwnMember", __LINE__})
        .bind("textNumber", textNumber_)
        .bind("nodeCard", nodeCard_)
        .isHandled();
}

} // namespace dravlon
