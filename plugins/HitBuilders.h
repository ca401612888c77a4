#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugins/HitValue.h"
#include "plugins/Product.h"
#include "plugins/ProductAction.h"

namespace quillfen::plugin::analytics {

// Builders of analytics hits: each hit is a map of "&"-prefixed parameter names to texts.
class HitBuilders {
public:
    using Hit = std::map<std::string, std::string>;

    template <typename T>
    class Internal {
    public:
        T& set(const std::string& name, const std::string& value) {
            parameters_[name] = value;
            return self();
        }

        T& setHitType(const std::string& type) { return set("&t", type); }

        T& setCustomDimension(int index, const std::string& dimension) {
            return set("&cd" + std::to_string(index), dimension);
        }

        T& setCustomMetric(int index, float metric) { return set("&cm" + std::to_string(index), toHitText(metric)); }

        T& addProduct(const Product& product) {
            products_.push_back(product);
            return self();
        }

        T& addImpression(const Product& product, const std::string& listName) {
            impressions_[listName].push_back(product);
            return self();
        }

        T& setProductAction(const ProductAction& action) {
            productActions_.assign(1, action);
            return self();
        }

        Hit build() const {
            Hit hit = parameters_;
            int index = 1;
            for (const Product& product : products_) {
                merge(hit, product.build(index++));
            }
            for (const ProductAction& action : productActions_) {
                merge(hit, action.build());
            }
            int list = 1;
            for (const auto& [listName, products] : impressions_) {
                hit["&il" + std::to_string(list) + "nm"] = listName;
                int position = 1;
                for (const Product& product : products) {
                    merge(hit, product.build(list, position++));
                }
                ++list;
            }
            return hit;
        }

    protected:
        Internal() = default;

    private:
        T& self() { return static_cast<T&>(*this); }

        static void merge(Hit& hit, const std::map<std::string, std::string>& parameters) {
            for (const auto& [name, value] : parameters) {
                hit[name] = value;
            }
        }

        Hit parameters_;
        std::vector<ProductAction> productActions_;
        std::vector<Product> products_;
        std::map<std::string, std::vector<Product>> impressions_;
    };

    class ScreenViewBuilder : public Internal<ScreenViewBuilder> {
    public:
        ScreenViewBuilder();
    };

    class EventBuilder : public Internal<EventBuilder> {
    public:
        EventBuilder();
        EventBuilder(const std::string& category, const std::string& action);
        EventBuilder& setCategory(const std::string& category);
        EventBuilder& setAction(const std::string& action);
        EventBuilder& setLabel(const std::string& label);
        EventBuilder& setValue(int value);
    };

    class TimingBuilder : public Internal<TimingBuilder> {
    public:
        TimingBuilder();
        TimingBuilder(const std::string& category, const std::string& variable, int value);
        TimingBuilder& setCategory(const std::string& category);
        TimingBuilder& setVariable(const std::string& variable);
        TimingBuilder& setValue(int value);
        TimingBuilder& setLabel(const std::string& label);
    };

    class SocialBuilder : public Internal<SocialBuilder> {
    public:
        SocialBuilder();
        SocialBuilder& setNetwork(const std::string& network);
        SocialBuilder& setAction(const std::string& action);
        SocialBuilder& setTarget(const std::string& target);
    };

    class ExceptionBuilder : public Internal<ExceptionBuilder> {
    public:
        ExceptionBuilder();
        ExceptionBuilder& setDescription(const std::string& description);
        ExceptionBuilder& setFatal(bool fatal);
    };
};

} // namespace quillfen::plugin::analytics
