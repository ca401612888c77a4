#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/stage/Node.h"
#include "platform/stage/Rect.h"

namespace kx {

/// The rectangle from (0, 0) with the node's content size, merged with its children's rectangles
/// (each computed with depth - 1) mapped into the node's space; depth 0 gives the node's own.
stage::Rect getCascadeContentSize(const stage::Node* node, int depth);

/// Calls the function for every descendant of the node, children before their parent (each
/// child's subtree in child order), and last for the node itself.
void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& function);

/// Calls the node member function with the arguments in the same order as above.
template <typename... Parameters, typename... Arguments>
void doRecursively(stage::Node* node, void (stage::Node::*method)(Parameters...), Arguments&&... arguments) {
    doRecursively(node, [&](stage::Node* each) { (each->*method)(arguments...); });
}

/// Pauses or resumes the node and all its descendants.
void pauseAll(stage::Node* node);
void resumeAll(stage::Node* node);

/// True when the node is running and it and every ancestor up to the root are visible.
bool isActuallyVisible(const stage::Node* node);

} // namespace kx
