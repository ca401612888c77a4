/*
 * Describes an e-commerce action as hit parameters: the constructor takes the action, chained
 * setters add details, and build() gives the map.
 */
#pragma once

#include <map>
#include <string>

namespace quillfen::plugin::analytics {

// What happened to the products of an e-commerce hit.
class ProductAction {
public:
    using Parameters = std::map<std::string, std::string>;

    // Names for the constructor's argument; it takes plain text, so other strings compile as well.
    static const std::string ActionAdd;
    static const std::string ActionCheckout;
    static const std::string ActionClick;
    static const std::string ActionDetail;
    static const std::string ActionPurchase;

    explicit ProductAction(const std::string& action);

    ProductAction& setProductActionList(const std::string& list);
    ProductAction& setProductListSource(const std::string& source);
    ProductAction& setTransactionId(const std::string& id);
    ProductAction& setTransactionRevenue(float revenue);

    Parameters build() const;

private:
    Parameters parameters_;
};

} // namespace quillfen::plugin::analytics
