#pragma once

#include <map>
#include <string>

namespace quillfen::plugin::analytics {

// One product of an e-commerce hit: its fields by field name.
class Product {
public:
    using Fields = std::map<std::string, std::string>;

    Product& setId(const std::string& id);
    Product& setName(const std::string& name);
    Product& setCategory(const std::string& category);
    Product& setPrice(float price);

    // The fields as the i-th product of a hit.
    Fields build(int index) const;
    // The fields as the p-th product of the l-th impression list.
    Fields build(int list, int index) const;
    Fields build(const std::string& prefix) const;

private:
    Fields fields_;
};

} // namespace quillfen::plugin::analytics
