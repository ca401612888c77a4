/*
 * Clips by wrapping the drawing of the children between stencil calls on the renderer. The stencil
 * node is held and retained in stencil_ and never added as a child here, so each enter, exit and
 * transition event is passed on to it by hand. It enters after this node and exits before it.
 */
#include "platform/stage/gl/ClippingNode.h"

#include "platform/stage/Renderer.h"

namespace stage {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->setStencil(stencil);
  node->autorelease();
  return node;
}

ClippingNode::~ClippingNode() {
  if (stencil_ != nullptr) {
    stencil_->cleanup();
    stencil_->release();
  }
}

std::string ClippingNode::getDescription() const { return "ClippingNode"; }

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  // Retained before the old stencil is released. While this node is running, the old stencil exits
  // and the new one enters here, having missed the node's own onEnter().
  if (stencil != nullptr) stencil->retain();
  if (stencil_ != nullptr) {
    if (isRunning()) stencil_->onExit();
    stencil_->release();
  }
  stencil_ = stencil;
  if (stencil_ != nullptr && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ != nullptr) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_ != nullptr) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
  if (stencil_ != nullptr) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
  if (stencil_ != nullptr) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  if (!isVisible()) return;
  if (stencil_ == nullptr) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // The stencil is placed in this node's space, as a child would be, while Node::visit() below
  // takes the parent's transform.
  const Mat4 transform = parentTransform * getNodeToParentTransform();
  renderer.beginStencilMask(inverted_, alphaThreshold_);
  stencil_->visit(renderer, transform, parentFlags);
  renderer.beginStencilContent();
  Node::visit(renderer, parentTransform, parentFlags);
  renderer.endStencil();
}

}  // namespace stage
