#pragma once

#include <functional>
#include <tuple>

#include "platform/designer/NodeLoader.h"
#include "platform/stage/Node.h"

namespace kx {

/// Reads any node class T with a static `create` from a designer file, with the properties of the
/// base loader (the library's or the engine's): `GenericLoader<MyDialog, UiWidgetLoader>::loader()`.
template <typename T, typename BaseLoader>
class GenericLoader : public BaseLoader {
public:
    template <typename... Arguments>
    static GenericLoader* loader(Arguments... arguments) {
        auto* loader = new GenericLoader();
        loader->creator_ = [arguments = std::make_tuple(arguments...)]() -> stage::Node* {
            return std::apply([](const auto&... each) { return T::create(each...); }, arguments);
        };
        loader->autorelease();
        return loader;
    }

    stage::Node* createNode(stage::Node*, designer::DesignerReader*) override {
        // The library's loaders forget the previous node here; the engine's keep nothing between nodes.
        if constexpr (requires { this->beginNode(); }) {
            this->beginNode();
        }
        return creator_();
    }

private:
    GenericLoader() = default;

    std::function<stage::Node*()> creator_;
};

} // namespace kx
