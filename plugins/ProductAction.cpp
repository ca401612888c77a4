/*
 * Fills one map with the action and its details, each under its own hit parameter key; setting a
 * value again overwrites the earlier one, and build() returns a copy.
 */
#include "plugins/ProductAction.h"

#include "plugins/HitValue.h"

namespace quillfen::plugin::analytics {

const std::string ProductAction::ActionAdd = "add";
const std::string ProductAction::ActionCheckout = "checkout";
const std::string ProductAction::ActionClick = "click";
const std::string ProductAction::ActionDetail = "detail";
const std::string ProductAction::ActionPurchase = "purchase";

// The action goes in at construction, so every built map has "&pa", while the other keys appear
// only after their setter has run.
ProductAction::ProductAction(const std::string& action) {
    parameters_["&pa"] = action;
}

ProductAction& ProductAction::setProductActionList(const std::string& list) {
    parameters_["&pal"] = list;
    return *this;
}

ProductAction& ProductAction::setProductListSource(const std::string& source) {
    parameters_["&pls"] = source;
    return *this;
}

ProductAction& ProductAction::setTransactionId(const std::string& id) {
    parameters_["&ti"] = id;
    return *this;
}

ProductAction& ProductAction::setTransactionRevenue(float revenue) {
    parameters_["&tr"] = toHitText(revenue);
    return *this;
}

ProductAction::Parameters ProductAction::build() const {
    return parameters_;
}

} // namespace quillfen::plugin::analytics
