#pragma once

#include <string>

#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/RefPtr.h"

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace dravlon {

// Opens a designer file on its own, with the engine's loaders only: for trying out a layout
// without the screen that owns it.
class DesignerUtils {
public:
    static DesignerUtils& getInstance();

    // The file's root node (autoreleased), or null when the file cannot be read.
    stage::Node* openNode(const std::string& fileName);
    // A new scene holding that root, fully opaque; null when the file cannot be read.
    stage::Scene* openScene(const std::string& fileName);

private:
    DesignerUtils();

    // Shared by every file this opens.
    stage::RefPtr<designer::NodeLoaderLibrary> library_;
};

}  // namespace dravlon
