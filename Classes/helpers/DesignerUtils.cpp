/*
 * Loads designer files through one loader library that is created with the singleton and kept for
 * its lifetime. Each openNode call makes a new reader on that library, and openScene wraps the
 * node it returns.
 */
#include "Classes/helpers/DesignerUtils.h"

#include "platform/designer/DesignerReader.h"
#include "platform/stage/Node.h"
#include "platform/stage/Scene.h"

namespace dravlon {
namespace {

constexpr std::uint8_t FullyOpaque = 255;

}  // namespace

DesignerUtils& DesignerUtils::getInstance() {
    static DesignerUtils utils;
    return utils;
}

DesignerUtils::DesignerUtils() : library_(designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary()) {}

stage::Node* DesignerUtils::openNode(const std::string& fileName) {
    designer::DesignerReader* reader = designer::DesignerReader::create(library_.get());
    return reader->readNodeGraphFromFile(fileName);
}

stage::Scene* DesignerUtils::openScene(const std::string& fileName) {
    stage::Node* root = openNode(fileName);
    // Checked before the scene is made, so a failed read leaves no empty scene behind.
    if (root == nullptr) {
        return nullptr;
    }
    root->setOpacity(FullyOpaque);
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(root);
    return scene;
}

}  // namespace dravlon
