#pragma once

#include <string>

#include "Classes/common/TutorialSamples.h"
#include "Classes/common/TutorialTextItem.h"

namespace stage::ui {
class Text;
}

namespace dravlon {

// One card combination of the rules tutorial, read from "common/TutorialCardRankItem": its
// number, title and description, and its fixed sample hand, the combination highlighted.
class TutorialCardRankItem : public TutorialTextItem {
public:
    static constexpr const char* FileName = "common/TutorialCardRankItem";
    static constexpr const char* ClassName = "TutorialCardRankItem";

    // The row, loaded; null when the file has no root of this class.
    static TutorialCardRankItem* createNode(unsigned number, const std::string& titleKey,
                                            const std::string& descriptionKey, CardRankType type);
    // For the loader only.
    static TutorialCardRankItem* create(unsigned number, const std::string& titleKey,
                                        const std::string& descriptionKey, CardRankType type);

    virtual bool initWithParams(unsigned number, const std::string& titleKey, const std::string& descriptionKey,
                                CardRankType type);

    CardRankType getType() const { return type_; }
    stage::ui::Text* getNumberText() const { return textNumber_; }
    stage::Node* getCardNode() const { return nodeCard_; }

protected:
    TutorialCardRankItem() = default;
    bool assignOwnMember(const std::string& memberName, stage::Node* node) override;
    void onTextsLoaded() override;

private:
    unsigned number_ = 0;
    CardRankType type_ = 0;
    stage::ui::Text* textNumber_ = nullptr;
    stage::Node* nodeCard_ = nullptr;
};

} // namespace dravlon
