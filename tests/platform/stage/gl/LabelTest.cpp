#include <gtest/gtest.h>

#include "platform/stage/gl/Label.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

// Headless: the size of a label is known at once, without a GL context or a drawing.
TEST(LabelTest, ContentSizeFollowsTheTextAndTheTextArea) {
  StageTestKit kit;
  Label* label = Label::createWithTTF("Xin chào", "Arial", 20);
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->getFontFile().find(".ttf"), std::string::npos);
  const Size oneLine = label->getContentSize();
  EXPECT_GT(oneLine.width, 40);
  EXPECT_GT(oneLine.height, 15);

  label->setString("Xin chào\nbạn");
  EXPECT_EQ(label->getContentSize().width, oneLine.width);
  EXPECT_GT(label->getContentSize().height, 1.8f * oneLine.height);

  label->enableOutline(Color4B(0, 0, 0, 255), 2);
  label->enableShadow(Color4B(0, 0, 0, 100), Size(3, -3), 2);
  label->setDimensions(200, 50);
  EXPECT_EQ(label->getContentSize(), Size(200, 50)) << "outline and shadow lie outside the text area";
  label->setString("");
  EXPECT_EQ(label->getContentSize(), Size(200, 50));
}

}  // namespace
}  // namespace stage
