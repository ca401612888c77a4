#pragma once

#include <string>

#include "Classes/common/TutorialSamples.h"
#include "Classes/common/TutorialTextItem.h"

namespace dravlon {

// One instant win of the rules tutorial, read from "common/TutorialInstantWinItem": a title, a
// description and a hand of 13 cards holding the instant win, drawn anew for each row.
class TutorialInstantWinItem : public TutorialTextItem {
public:
    static constexpr const char* FileName = "common/TutorialInstantWinItem";
    static constexpr const char* ClassName = "TutorialInstantWinItem";

    // The row, loaded; null when the file has no root of this class.
    static TutorialInstantWinItem* createNode(const std::string& titleKey, const std::string& descriptionKey,
                                              InstantWinType type);
    // For the loader only.
    static TutorialInstantWinItem* create(const std::string& titleKey, const std::string& descriptionKey,
                                          InstantWinType type);

    virtual bool initWithParams(const std::string& titleKey, const std::string& descriptionKey, InstantWinType type);

    InstantWinType getType() const { return type_; }
    stage::Node* getCardNode() const { return nodeCard_; }

protected:
    TutorialInstantWinItem() = default;
    bool assignOwnMember(const std::string& memberName, stage::Node* node) override;
    void onTextsLoaded() override;

private:
    InstantWinType type_ = 0;
    stage::Node* nodeCard_ = nullptr;
};

} // namespace dravlon
