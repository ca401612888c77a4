#pragma once

#include "platform/designer/LabelLoader.h"

namespace dravlon {

// Reads a "MultilingualLabel" of a designer file: the engine's label loader over a
// `MultilingualLabel`.
class MultilingualLabelLoader : public designer::LabelLoader {
public:
    static MultilingualLabelLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;

protected:
    MultilingualLabelLoader() = default;
};

} // namespace dravlon
