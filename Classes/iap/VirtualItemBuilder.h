#pragma once

#include <optional>
#include <string>

#include "libraries/kx-library/KXAssert.h"

namespace stage::purchase {
class VirtualItem;
}

namespace store {

// Base of the builders of the purchase kit's items: name, description and item id. Every value
// is absent until its setter is called; a second call replaces it. `build()` leaves the builder
// unchanged and returns null, after one assertion line per absent required value, when a
// required value is missing.
template <typename T>
class VirtualItemBuilder {
public:
    VirtualItemBuilder() = default;
    VirtualItemBuilder(const VirtualItemBuilder&) = default;
    VirtualItemBuilder& operator=(const VirtualItemBuilder&) = default;
    virtual ~VirtualItemBuilder() = default;

    virtual stage::purchase::VirtualItem* build() const = 0;

    T& setName(const std::string& name) {
        name_ = name;
        return self();
    }
    T& setDescription(const std::string& description) {
        description_ = description;
        return self();
    }
    T& setItemId(const std::string& itemId) {
        itemId_ = itemId;
        return self();
    }

protected:
    T& self() { return static_cast<T&>(*this); }

    // False, after the assertion line, when a required value is absent.
    static bool isGiven(bool present) {
        if (!present) KX_ASSERTION_LINE("Classes/iap/VirtualItemBuilder", "build");
        return present;
    }
    bool hasItemValues() const {
        const bool name = isGiven(name_.has_value());
        const bool description = isGiven(description_.has_value());
        const bool itemId = isGiven(itemId_.has_value());
        return name && description && itemId;
    }

    std::optional<std::string> name_;
    std::optional<std::string> description_;
    std::optional<std::string> itemId_;
};

} // namespace store
