/*
 * Checks the order in which a frame visits nodes, pushes transforms and draws. A recording
 * renderer handed to the director turns the calls it receives into text, and a node that draws one
 * quad makes its displayed opacity visible in them. The test builds a small tree, runs the scene
 * and compares the whole list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/stage/Director.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// Notes the calls of one frame as text.
class RecordingRenderer : public Renderer {
 public:
  explicit RecordingRenderer(std::vector<std::string>* calls) : calls_(calls) {}
  void beginFrame(const Size& window, const Mat4&) override {
    calls_->push_back("begin " + std::to_string(static_cast<int>(window.width)));
  }
  void endFrame() override { calls_->push_back("end"); }
  void pushTransform(const Mat4& modelView) override {
    // Where the matrix sends the origin is its translation, which is enough to tell the nodes
    // apart.
    const Vec2 origin = modelView.transformPoint({0, 0});
    calls_->push_back("push " + std::to_string(static_cast<int>(origin.x)) + "," +
                      std::to_string(static_cast<int>(origin.y)));
  }
  void popTransform() override { calls_->push_back("pop"); }
  void drawQuad(const QuadCommand& quad) override {
    calls_->push_back("quad alpha " + std::to_string(quad.vertices[0].color.a));
  }
  void drawTriangles(const TrianglesCommand& triangles) override {
    calls_->push_back("triangles " + std::to_string(triangles.indexCount));
  }
  void beginStencilMask(bool, float) override {}
  void beginStencilContent() override {}
  void endStencil() override {}

 private:
  std::vector<std::string>* calls_;
};

// Draws one quad with its displayed opacity.
class QuadNode : public Node {
 public:
  static QuadNode* create() {
    auto* node = new QuadNode();
    node->autorelease();
    return node;
  }
  void draw(Renderer& renderer, const Mat4&, std::uint32_t) override {
    QuadCommand quad;
    // All corners get the same alpha, so the recorder can read just the first.
    for (Vertex& vertex : quad.vertices) vertex.color.a = getDisplayedOpacity();
    renderer.drawQuad(quad);
  }
};

TEST(RendererVisitTest, VisitPushesWorldTransformsAndDrawsBackChildrenFirst) {
  std::vector<std::string> calls;
  StageTestKit kit;
  // The director takes ownership of the renderer, which keeps a raw pointer to the list; the list
  // is therefore declared before the kit. It is set before the scene runs so that the first frame
  // is recorded.
  Director::getInstance()->setRenderer(std::make_unique<RecordingRenderer>(&calls));
  Scene* scene = Scene::create();
  QuadNode* parent = QuadNode::create();
  parent->setPosition(10, 20);
  parent->setOpacity(200);
  QuadNode* front = QuadNode::create();
  front->setPosition(5, 5);
  QuadNode* back = QuadNode::create();
  back->setOpacity(100);
  QuadNode* hidden = QuadNode::create();
  hidden->setVisible(false);
  parent->addChild(front, 1);
  parent->addChild(back, -1);
  parent->addChild(hidden, 2);
  scene->addChild(parent);
  kit.runScene(scene);
  // Pushed transforms are absolute: front shows 10 + 5, 20 + 5 = 15,25. The back child, at z -1,
  // draws before its parent's own quad and front after it. Front keeps alpha 255 because the
  // parent's 200 does not cascade by default. The hidden child causes no push at all, and each
  // push has its pop.
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 480", "push 0,0", "push 10,20", "push 10,20", "quad alpha 100",
                                             "pop", "quad alpha 200", "push 15,25", "quad alpha 255", "pop", "pop",
                                             "pop", "end"}));
}

}  // namespace
}  // namespace stage
