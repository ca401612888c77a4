#pragma once

#include <string>
#include <string_view>

namespace stage {
class Node;
}

namespace dravlon {

// One named member that a designer file offers to a class, matched against the class's members
// in turn. A member's designer name is its name without leading and trailing underscores
// (`descriptionLabel_` binds "descriptionLabel"). The member whose designer name it is takes
// the node when the node is of the member's class; otherwise the member is cleared and the
// assertion line names the binding function. Either way the name counts as handled.
//
//     return MemberBinding(name, node, {kSource, "onAssignMember", __LINE__})
//         .bind("titleLabel_", titleLabel_)
//         .isHandled();
class MemberBinding {
public:
    struct Site {
        const char* source;
        const char* function;
        int line;
    };

    static std::string_view designerName(std::string_view memberName);

    MemberBinding(const std::string& name, stage::Node* node, Site site) : name_(name), node_(node), site_(site) {}

    template <typename T>
    MemberBinding& bind(std::string_view memberName, T*& member) {
        if (handled_ || designerName(memberName) != name_) {
            return *this;
        }
        handled_ = true;
        member = dynamic_cast<T*>(node_);
        if (member == nullptr) {
            reportMismatch();
        }
        return *this;
    }

    bool isHandled() const { return handled_; }

private:
    void reportMismatch() const;

    const std::string& name_;
    stage::Node* node_;
    Site site_;
    bool handled_ = false;
};

} // namespace dravlon
