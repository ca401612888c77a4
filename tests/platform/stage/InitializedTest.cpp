/*
 * Checks that the helper returns an autoreleased object when set-up succeeds, and destroys it and
 * returns null when set-up fails. A node that counts its destructions shows which happened.
 */
#include "platform/stage/Initialized.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/stage/Node.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// Counts its destructions; its set-up succeeds as it is told.
class CountedNode : public Node {
 public:
  CountedNode(bool succeeds, int* destroyed) : succeeds_(succeeds), destroyed_(destroyed) {}
  ~CountedNode() override { ++*destroyed_; }
  bool init() override { return Node::init() && succeeds_; }

 private:
  bool succeeds_;
  int* destroyed_;
};

TEST(InitializedTest, ASucceedingSetUpHandsOutTheObjectAutoreleasedAndAFailingOneDestroysIt) {
  StageTestKit kit;
  int destroyed = 0;
  CountedNode* made = initializedOrNull(new (std::nothrow) CountedNode(true, &destroyed));
  ASSERT_NE(made, nullptr);
  // Keeps the node past the frame that drains the pool; the count of 1 then is this reference
  // alone.
  made->retain();
  kit.step();  // the frame's pool lets go of the autoreleased reference
  EXPECT_EQ(made->getReferenceCount(), 1u);
  made->release();
  EXPECT_EQ(destroyed, 1);

  EXPECT_EQ(initializedOrNull(new (std::nothrow) CountedNode(false, &destroyed)), nullptr);
  EXPECT_EQ(destroyed, 2);
  // The node's own init would succeed, so the null result comes from the set-up function passed
  // in.
  EXPECT_EQ(initializedOrNull(new (std::nothrow) CountedNode(true, &destroyed),
                              [](CountedNode*) { return false; }),
            nullptr);
  EXPECT_EQ(destroyed, 3);
  // A non-throwing new may yield null, which has to pass through.
  EXPECT_EQ(initializedOrNull<CountedNode>(nullptr), nullptr);
}

}  // namespace
}  // namespace stage
