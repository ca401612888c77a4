/*
 * Takes the text's key from the designer file's custom property and, once the node is loaded,
 * writes an assertion line if the key is the null key.
 */
#include "Classes/common/MultilingualText.h"

#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Ref.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/MultilingualText";

// A designer text has no arguments: up to ten "%" in it are replaced by nothing.
const std::vector<std::string>& tenEmptyArguments() {
    static const std::vector<std::string> arguments(10);
    return arguments;
}

} // namespace

void MultilingualText::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (getKey() == LanguageSwitcher::NullKey) {
        KX_ASSERTION_LINE(kSource, "onNodeLoaded");
    }
}

bool MultilingualText::onAssignMember(stage::Ref*, const std::string&, stage::Node*) {
    return false;
}

bool MultilingualText::onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) {
    // Comparing the cast target with this object leaves a property meant for another object
    // unhandled.
    if (name != KeyProperty || dynamic_cast<MultilingualText*>(target) != this) {
        return false;
    }
    // A wrong type is only reported: the value is still converted and used as the key, and the
    // property counts as handled.
    if (value.getType() != stage::Value::Type::String) {
        KX_ASSERTION_LINE(kSource, "onAssignCustomProperty");
    }
    setKey(value.asString(), tenEmptyArguments());
    return true;
}

} // namespace dravlon
