/*
 * Loads one bomb rule row from its designer file, with the title and description keys carried by
 * the class's loader into create() and on to the base's initWithKeys().
 */
#include "Classes/common/TutorialBombRuleItem.h"

#include <new>

#include "Classes/common/DialogLoaderLibrary.h"
#include "platform/stage/Initialized.h"

namespace dravlon {

TutorialBombRuleItem* TutorialBombRuleItem::createNode(const std::string& titleKey, const std::string& descriptionKey) {
    // The loaders have to be registered before read(), the step that builds the nodes from the
    // file.
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addMultilingualLabel()
        .add(ClassName, kx::GenericLoader<TutorialBombRuleItem, kx::UiWidgetLoader>::loader(titleKey, descriptionKey))
        .read<TutorialBombRuleItem>(FileName);
}

TutorialBombRuleItem* TutorialBombRuleItem::create(const std::string& titleKey, const std::string& descriptionKey) {
    return stage::initializedOrNull(new (std::nothrow) TutorialBombRuleItem(),
                                    [&](TutorialBombRuleItem* item) { return item->initWithParams(titleKey, descriptionKey); });
}

bool TutorialBombRuleItem::initWithParams(const std::string& titleKey, const std::string& descriptionKey) {
    return initWithKeys(titleKey, descriptionKey);
}

} // namespace dravlon
