/*
 * Walks the node tree through its own links: downwards to measure it or to run a function on it,
 * upwards to decide whether a node can be seen. Pausing and resuming are the same downward walk
 * with a member function as the call.
 */
#include "libraries/kx-library/KXNodeUtils.h"

#include "platform/stage/RefPtr.h"

namespace kx {

stage::Rect getCascadeContentSize(const stage::Node* node, int depth) {
    stage::Rect rect(stage::Vec2(0, 0), node->getContentSize());
    if (depth <= 0) {
        return rect;
    }
    for (const stage::Node* child : node->getChildren()) {
        const stage::Rect childRect = getCascadeContentSize(child, depth - 1);
        // The child's rectangle is in the child's own space, so it is mapped before the merge: a
        // 10 by 10 child shifted by (20, 0) stretches a 5 by 5 parent to 30 by 10.
        rect = rect.unionWithRect(childRect.applyAffineTransform(child->getNodeToParentAffineTransform()));
    }
    return rect;
}

void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& function) {
    // A retained copy: the function may add or remove children while the walk goes on.
    const std::vector<stage::RefPtr<stage::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const stage::RefPtr<stage::Node>& child : children) {
        doRecursively(child.get(), function);
    }
    function(node);
}

void pauseAll(stage::Node* node) {
    doRecursively(node, &stage::Node::pause);
}

void resumeAll(stage::Node* node) {
    doRecursively(node, &stage::Node::resume);
}

bool isActuallyVisible(const stage::Node* node) {
    if (node == nullptr || !node->isRunning()) {
        return false;
    }
    for (const stage::Node* each = node; each != nullptr; each = each->getParent()) {
        if (!each->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace kx
