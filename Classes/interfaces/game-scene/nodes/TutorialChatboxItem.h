#pragma once

#include <string>

#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {

class MultilingualLabel;

// The speech bubble of the demonstration-deal tutorial, read from "common/TutorialChatboxItem":
// its member "text" shows the phrase of one step.
class TutorialChatboxItem : public stage::ui::Widget,
                            public designer::MemberAssigner,
                            public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::UiWidgetLoader;
    static constexpr const char* FileName = "common/TutorialChatboxItem";

    static TutorialChatboxItem* create(unsigned phraseIndex);
    // The bubble of that step's phrase; null (logged by the reader) when the file cannot be read.
    static TutorialChatboxItem* createNode(unsigned phraseIndex);

    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    unsigned getPhraseIndex() const { return phraseIndex_; }
    MultilingualLabel* getText() const { return text_; }

protected:
    explicit TutorialChatboxItem(unsigned phraseIndex) : phraseIndex_(phraseIndex) {}

private:
    unsigned phraseIndex_;
    MultilingualLabel* text_ = nullptr;
};

} // namespace dravlon
