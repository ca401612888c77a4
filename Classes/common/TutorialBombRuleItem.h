#pragma once

#include <string>

#include "Classes/common/TutorialTextItem.h"

namespace dravlon {

// One bomb rule of the rules tutorial, read from "common/TutorialBombRuleItem": a title and a
// description, no cards.
class TutorialBombRuleItem : public TutorialTextItem {
public:
    static constexpr const char* FileName = "common/TutorialBombRuleItem";
    static constexpr const char* ClassName = "TutorialBombRuleItem";

    // The row, loaded; null when the file has no root of this class.
    static TutorialBombRuleItem* createNode(const std::string& titleKey, const std::string& descriptionKey);
    // For the loader only.
    static TutorialBombRuleItem* create(const std::string& titleKey, const std::string& descriptionKey);

    virtual bool initWithParams(const std::string& titleKey, const std::string& descriptionKey);

protected:
    TutorialBombRuleItem() = default;
};

} // namespace dravlon
