#pragma once

namespace stage {
class Node;
}

namespace dravlon {

// Between the engine's points, the frame's pixels and density-independent pixels (dp).
float convertDpToPixel(float x);
float convertPixelToDp(float x);
float convertPixelToPoint(float x);
float convertPointToPixel(float x);
float convertDpToPoint(float x);
float convertPointToDp(float x);

// Between a node's own rotation or scale and that of the world or of one of its ancestors (the
// ancestor's own excluded). A node that is not below the given ancestor is converted up to the
// root, with an assertion line.
float convertToWorldRotation(const stage::Node* node, float x);
float convertToAncestorRotation(const stage::Node* node, const stage::Node* ancestor, float x);
float convertToNodeRotation(const stage::Node* node, float x);
float convertToWorldScale(const stage::Node* node, float x);
float convertToAncestorScale(const stage::Node* node, const stage::Node* ancestor, float x);
// Zero when any scale on the way is zero.
float convertToNodeScale(const stage::Node* node, float x);

}  // namespace dravlon
