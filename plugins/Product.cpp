/*
 * Gathers a product's fields under short keys and, on build, copies them under keys that also
 * carry its position in a hit.
 */
#include "plugins/Product.h"

#include "plugins/HitValue.h"

namespace quillfen::plugin::analytics {

Product& Product::setId(const std::string& id) {
    fields_["id"] = id;
    return *this;
}

Product& Product::setName(const std::string& name) {
    fields_["nm"] = name;
    return *this;
}

Product& Product::setCategory(const std::string& category) {
    fields_["ca"] = category;
    return *this;
}

Product& Product::setPrice(float price) {
    fields_["pr"] = toHitText(price);
    return *this;
}

Product::Fields Product::build(int index) const {
    return build("&pr" + std::to_string(index));
}

Product::Fields Product::build(int list, int index) const {
    return build("&il" + std::to_string(list) + "pi" + std::to_string(index));
}

// The stored keys stay bare, so one product can be built at several positions: the id becomes
// "&pr1id" for build(1) and "&il2pi3id" for build(2, 3).
Product::Fields Product::build(const std::string& prefix) const {
    Fields named;
    for (const auto& [field, value] : fields_) {
        named[prefix + field] = value;
    }
    return named;
}

} // namespace quillfen::plugin::analytics
