/*
 * Sets up and steers a Director with a headless view, so that tests run frames by hand. The input
 * methods just hand events to the view, so a test has to call step() afterwards to see their
 * effect. Frames advance by the fixed FrameDelta, which together with the seeded random generator
 * helps to make runs repeatable. The kit works on the one shared Director, so two kits must not be
 * alive at once.
 */
#include "platform/stage/testkit/StageTestKit.h"

#include <sstream>

#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventTouch.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Node.h"
#include "platform/stage/Random.h"
#include "platform/stage/Scene.h"
#include "platform/stage/View.h"

namespace stage {

StageTestKit::StageTestKit() : StageTestKit({960, 640}) {}

StageTestKit::StageTestKit(const Size& frameSize, const Size& designSize) {
  Director::destroyInstance();
  Random::seed(1);
  View* view = View::createHeadless("stage test", frameSize);
  view->setDesignResolutionSize(designSize.width, designSize.height, ResolutionPolicy::FixedHeight);
  Director::getInstance()->setView(view);
  // Drops objects autoreleased up to here, so they do not linger into the first frame.
  AutoreleasePool::getInstance().clear();
}

StageTestKit::~StageTestKit() {
  Director::destroyInstance();
  FileUtils::destroyInstance();
}

void StageTestKit::runScene(Scene* scene) {
  Director::getInstance()->runWithScene(scene);
  step();
}

void StageTestKit::step(int frames) {
  for (int i = 0; i < frames; ++i) Director::getInstance()->stepFrame(FrameDelta);
}

void StageTestKit::stepSeconds(float seconds) {
  // Rounds up: 0.11 seconds are 6.6 frames and give 7. Adding 0.999 instead of 1 keeps 0.1 seconds
  // at 6 frames and 0 seconds at none.
  const int frames = static_cast<int>(seconds / FrameDelta + 0.999f);
  step(frames);
}

void StageTestKit::touchBegan(const Vec2& point, int id) {
  Director::getInstance()->getView()->touchAt(EventTouch::EventCode::Began, id, point);
}

void StageTestKit::touchMoved(const Vec2& point, int id) {
  Director::getInstance()->getView()->touchAt(EventTouch::EventCode::Moved, id, point);
}

void StageTestKit::touchEnded(const Vec2& point, int id) {
  Director::getInstance()->getView()->touchAt(EventTouch::EventCode::Ended, id, point);
}

void StageTestKit::touchCancelled(const Vec2& point, int id) {
  Director::getInstance()->getView()->touchAt(EventTouch::EventCode::Cancelled, id, point);
}

void StageTestKit::tap(const Vec2& point, int id) {
  touchBegan(point, id);
  touchEnded(point, id);
}

void StageTestKit::pressBack() {
  View* view = Director::getInstance()->getView();
  view->handleKey(EventKeyboard::KeyCode::Back, true);
  view->handleKey(EventKeyboard::KeyCode::Back, false);
}

bool StageTestKit::logContains(const std::string& fragment) const {
  for (const LogLine& line : log_.lines()) {
    if (line.text.find(fragment) != std::string::npos || line.tag.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string StageTestKit::describeTree(const Node* root) const {
  if (root == nullptr) root = Director::getInstance()->getRunningScene();
  std::ostringstream text;
  // A lambda cannot name itself, so it gets itself as its first argument to recurse.
  const auto describe = [&text](const auto& self, const Node* node, int depth) -> void {
    text << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node->getDescription();
    if (!node->getName().empty()) text << " name=" << node->getName();
    if (node->getTag() != Node::InvalidTag) text << " tag=" << node->getTag();
    text << " z=" << node->getLocalZOrder() << "\n";
    // The children may not be sorted yet after a change of order, and sorting needs a non-const
    // node; without this the text could differ from the draw order.
    const_cast<Node*>(node)->sortAllChildren();
    for (const Node* child : node->getChildren()) self(self, child, depth + 1);
  };
  // Without a root and a running scene the result is an empty string.
  if (root) describe(describe, root, 0);
  return text.str();
}

}  // namespace stage
