/*
 * Joins a live text to the designer loader's callbacks; a concrete class still has to supply the
 * reading and writing of its text.
 */
#pragma once

#include <string>

#include "Classes/common/MultilingualDelegate.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"

namespace dravlon {

// A live text whose key comes from its designer file's custom property "multilingual_key".
class MultilingualText : public MultilingualDelegate,
                         public designer::NodeLoaderListener,
                         public designer::MemberAssigner {
public:
    static constexpr const char* KeyProperty = "multilingual_key";

    // An override has to call this one to keep the check for a null key.
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    // Claims no member; a derived class with named child nodes overrides it.
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    bool onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) override;
};

} // namespace dravlon
