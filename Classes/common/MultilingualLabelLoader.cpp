/*
 * Makes the designer's label loader build a multilingual label by replacing only the node
 * creation; the loader is handed out autoreleased, so a caller that keeps it must retain it.
 */
#include "Classes/common/MultilingualLabelLoader.h"

#include "Classes/common/MultilingualLabel.h"

namespace dravlon {

MultilingualLabelLoader* MultilingualLabelLoader::loader() {
    auto* loader = new MultilingualLabelLoader();
    loader->autorelease();
    return loader;
}

stage::Node* MultilingualLabelLoader::createNode(stage::Node*, designer::DesignerReader*) {
    return MultilingualLabel::create();
}

} // namespace dravlon
