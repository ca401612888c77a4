/*
 * Builds a tutorial speech bubble from its layout and fills in the phrase of one step. createNode
 * registers a loader that carries the step number, then reads the layout; onAssignMember keeps the
 * label, and onNodeLoaded gives it the text key from TutorialManager. The manager must be
 * initialized by then, or the key is empty.
 */
#include "Classes/interfaces/game-scene/nodes/TutorialChatboxItem.h"

#include <new>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"

#include "platform/stage/Initialized.h"
namespace dravlon {
namespace {

std::string trimmedMemberName(const std::string& name) {
    const auto first = name.find_first_not_of('_');
    if (first == std::string::npos) {
        return std::string();
    }
    // Inner underscores stay. For "__text_" the first kept index is 2 and the last is 5, so 4
    // characters remain: "text".
    return name.substr(first, name.find_last_not_of('_') - first + 1);
}

} // namespace

TutorialChatboxItem* TutorialChatboxItem::create(unsigned phraseIndex) {
    return stage::initializedOrNull(new (std::nothrow) TutorialChatboxItem(phraseIndex));
}

TutorialChatboxItem* TutorialChatboxItem::createNode(unsigned phraseIndex) {
    designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("TutorialChatboxItem", DesignerLoader<TutorialChatboxItem>::Loader::loader(phraseIndex));
    library->registerNodeLoader("MultilingualLabel", DesignerLoader<MultilingualLabel>::loader());
    designer::DesignerReader* reader = designer::DesignerReader::create(library);
    // The cast also yields null when the layout's root is of another class.
    return dynamic_cast<TutorialChatboxItem*>(reader->readNodeGraphFromFile(FileName));
}

bool TutorialChatboxItem::onAssignMember(stage::Ref*, const std::string& memberName, stage::Node* node) {
    if (trimmedMemberName(memberName) != "text") {
        return false;
    }
    text_ = dynamic_cast<MultilingualLabel*>(node);
    // A member of the wrong class is logged but still counts as handled; text_ stays null and
    // onNodeLoaded then sets no key.
    if (text_ == nullptr) {
        KX_ASSERTION_LINE("Classes/interfaces/game-scene/nodes/TutorialChatboxItem", "onAssignMember");
    }
    return true;
}

void TutorialChatboxItem::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (text_ != nullptr) {
        text_->setKey(TutorialManager::getInstance()->getTextPhrase(phraseIndex_));
    }
}

} // namespace dravlon
