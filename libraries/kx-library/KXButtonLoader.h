#pragma once

#include "libraries/kx-library/KXUiButtonLoader.h"

namespace kx {

/// Loads the extended button, with the brightness of its pressed picture.
class ButtonLoader : public UiButtonLoader {
public:
    static ButtonLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                               designer::DesignerReader* reader) override;

protected:
    ButtonLoader() = default;
};

} // namespace kx
