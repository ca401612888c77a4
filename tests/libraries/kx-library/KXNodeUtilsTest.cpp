/*
 * Checks the node helpers on small trees and the listener handle on the stage's dispatcher. The
 * trees test the merged size of a subtree, the order of a recursive walk, pausing and resuming,
 * and visibility through the ancestors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXNodeUtils.h"
#include "libraries/kx-library/KXUniqueListener.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerCustom.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace {

using ::testing::ElementsAre;

// The returned pointer is not owned: a node made without a parent has to be added to one, or used
// up before the next frame.
stage::Node* makeNode(const std::string& name, stage::Node* parent = nullptr) {
    stage::Node* node = stage::Node::create();
    node->setName(name);
    if (parent != nullptr) {
        parent->addChild(node);
    }
    return node;
}

TEST(NodeUtils, CascadeSizeMergesTheChildrenDownToTheDepth) {
    stage::StageTestKit kit;
    stage::Node* node = makeNode("node");
    node->setContentSize({100, 50});
    stage::Node* child = makeNode("child", node);
    child->setContentSize({200, 20});
    // With the anchor at 0, 0 the position is the lower left corner, which keeps the sums below
    // simple.
    child->setAnchorPoint({0, 0});
    child->setPosition(0, 40);
    stage::Node* grandchild = makeNode("grandchild", child);
    grandchild->setContentSize({10, 10});
    grandchild->setAnchorPoint({0, 0});
    grandchild->setPosition(-30, 0);

    EXPECT_EQ(kx::getCascadeContentSize(node, 0), stage::Rect(0, 0, 100, 50));
    // The child spans 0 to 200 across and 40 to 60 up, which merged with the node's 100 x 50 gives
    // 200 x 60.
    EXPECT_EQ(kx::getCascadeContentSize(node, 1), stage::Rect(0, 0, 200, 60));
    // The grandchild starts at -30 in the child, which itself stands at 0, so the left edge moves
    // to -30 and the width becomes 200 + 30 = 230.
    EXPECT_EQ(kx::getCascadeContentSize(node, 2), stage::Rect(-30, 0, 230, 60));
}

TEST(NodeUtils, WalksChildrenBeforeTheirParentAndPausesEveryNode) {
    stage::StageTestKit kit;
    stage::Scene* scene = stage::Scene::create();
    stage::Node* root = makeNode("root", scene);
    stage::Node* a = makeNode("a", root);
    makeNode("a1", a);
    makeNode("a2", a);
    makeNode("b", root);
    kit.runScene(scene);

    std::vector<std::string> order;
    kx::doRecursively(root, [&](stage::Node* node) { order.push_back(node->getName()); });
    EXPECT_THAT(order, ElementsAre("a1", "a2", "a", "b", "root"));

    kx::pauseAll(root);
    kx::doRecursively(root, [](stage::Node* node) { EXPECT_TRUE(node->isPaused()) << node->getName(); });
    kx::resumeAll(root);
    kx::doRecursively(root, [](stage::Node* node) { EXPECT_FALSE(node->isPaused()) << node->getName(); });

    // A function that removes the node it is given does not break the walk.
    kx::doRecursively(root, [root](stage::Node* node) {
        // The root is spared so that its children can be counted afterwards. Every other node
        // leaves its parent's list while that list is being walked.
        if (node != root) {
            node->removeFromParent();
        }
    });
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(NodeUtils, ANodeIsActuallyVisibleOnlyWhenRunningUnderVisibleAncestors) {
    stage::StageTestKit kit;
    stage::Scene* scene = stage::Scene::create();
    stage::Node* parent = makeNode("parent", scene);
    stage::Node* child = makeNode("child", parent);
    EXPECT_FALSE(kx::isActuallyVisible(nullptr));
    // The node's own flag is set, but its scene is not on stage.
    EXPECT_FALSE(kx::isActuallyVisible(child)) << "not running yet";
    kit.runScene(scene);
    EXPECT_TRUE(kx::isActuallyVisible(child));
    parent->setVisible(false);
    // Hiding the parent leaves the child's own flag alone, so only a look at the ancestors gives
    // the right answer.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(kx::isActuallyVisible(child));
}

TEST(UniqueListener, DestroyingTheHandleRemovesTheListener) {
    stage::StageTestKit kit;
    int heard = 0;
    auto* dispatcher = stage::Director::getInstance()->getEventDispatcher();
    {
        auto* listener = stage::EventListenerCustom::create("ping", [&](stage::EventCustom*) { ++heard; });
        // A listener with a fixed priority is tied to no node, so no node's removal takes it away;
        // here that is left to the handle.
        dispatcher->addEventListenerWithFixedPriority(listener, 1);
        kx::UniqueListener handle = kx::make_unique_listener(listener);
        dispatcher->dispatchCustomEvent("ping");
    }
    // The handle has gone with its block, so this second event is not heard and the count stays 1.
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}

} // namespace
