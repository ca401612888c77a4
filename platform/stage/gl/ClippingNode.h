#pragma once

#include "platform/stage/Node.h"

namespace stage {

// Draws its children only where its stencil node draws (or, inverted, only where it does not).
// With an alpha threshold below 1, stencil pixels of that alpha or less do not count.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  ~ClippingNode() override;

  std::string getDescription() const override;
  Node* getStencil() const { return stencil_; }
  void setStencil(Node* stencil);
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

 protected:
  ClippingNode() = default;

 private:
  Node* stencil_ = nullptr;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace stage
