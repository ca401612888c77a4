/*
 * Loads an AdsBackground frame from layout text and checks how it arranges its two sprites. The
 * background is stretched on each axis to fill the frame, the text is scaled evenly to fit within
 * two thirds of it, and both sit in the centre. A second test loads a faulty layout and checks
 * that the frame can still be resized.
 */
#include <gtest/gtest.h>

#include "Classes/common/AdsBackground.h"
#include "Classes/common/DesignerLoader.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

// The frame as a screen's file holds it: 300 x 100, a 40 x 20 background and a 200 x 50 text.
const char* const kLayout = R"({"layout": 1, "root": {"type": "AdsBackground",
    "properties": [{"name": "contentSize", "kind": "size", "value": [300, 100]}],
    "children": [
      {"type": "Sprite", "member": {"name": "backgroundSprite"},
       "properties": [{"name": "contentSize", "kind": "size", "value": [40, 20]}]},
      {"type": "Sprite", "member": {"name": "textSprite"},
       "properties": [{"name": "contentSize", "kind": "size", "value": [200, 50]}]}]}})";

// The loader is registered under the type name that the layout's root uses, which is how the
// reader comes to build this class. The result is null if the root is of another class, so callers
// check it first.
AdsBackground* read(const char* layout) {
    designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("AdsBackground", DesignerLoader<AdsBackground>::loader());
    designer::DesignerReader* reader = designer::DesignerReader::create(library);
    return dynamic_cast<AdsBackground*>(reader->readNodeGraphFromText(layout, "test/AdsBackground"));
}

TEST(AdsBackgroundTest, TheBackgroundFillsTheFrameAndTheTextKeepsItsShapeInTwoThirdsOfIt) {
    stage::StageTestKit kit;
    AdsBackground* frame = read(kLayout);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getBackgroundSprite(), nullptr);
    ASSERT_NE(frame->getTextSprite(), nullptr);

    // The background scale is the frame size over 40 x 20, and the text scale is the smaller ratio
    // of two thirds of the frame to 200 x 50. For 600 x 60 that gives 600/40 = 15 and 60/20 = 3,
    // and for the text the smaller of 400/200 = 2 and 40/50 = 0.8.
    struct Case {
        stage::Size frame;
        float backgroundX, backgroundY, text;
    };
    // The file's own size first, laid out once loaded; then the sizes a screen gives it.
    for (const Case& c : {Case{{300, 100}, 7.5f, 5.0f, 1.0f}, Case{{300, 150}, 7.5f, 7.5f, 1.0f},
                          Case{{600, 60}, 15.0f, 3.0f, 0.8f}}) {
        SCOPED_TRACE(c.frame.width);
        // Skipping the call for the size already set means the first case tests the layout made by
        // loading, not one made by a resize.
        if (c.frame != frame->getContentSize()) {
            frame->setContentSize(c.frame);
        }
        EXPECT_FLOAT_EQ(frame->getBackgroundSprite()->getScaleX(), c.backgroundX);
        EXPECT_FLOAT_EQ(frame->getBackgroundSprite()->getScaleY(), c.backgroundY);
        EXPECT_FLOAT_EQ(frame->getTextSprite()->getScaleX(), c.text);
        EXPECT_FLOAT_EQ(frame->getTextSprite()->getScaleY(), c.text);
        const stage::Vec2 centre(c.frame.width / 2, c.frame.height / 2);
        EXPECT_EQ(frame->getBackgroundSprite()->getPosition(), centre);
        EXPECT_EQ(frame->getTextSprite()->getPosition(), centre);
    }
}

TEST(AdsBackgroundTest, AMissingOrWrongMemberIsReportedAndTheFrameStillSizes) {
    stage::StageTestKit kit;
    // Covers both faults at once: textSprite is a plain Node, not a Sprite, and backgroundSprite
    // is absent.
    AdsBackground* frame = read(R"({"layout": 1, "root": {"type": "AdsBackground",
        "properties": [{"name": "contentSize", "kind": "size", "value": [300, 100]}],
        "children": [{"type": "Node", "member": {"name": "textSprite"}}]}})");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTextSprite(), nullptr);
    EXPECT_EQ(frame->getBackgroundSprite(), nullptr);
    EXPECT_TRUE(kit.logContains("Classes/common/AdsBackground function:onAssignMember"));
    // Both sprites are null here, so the layout on resize has to cope without them.
    frame->setContentSize({200, 80});
    EXPECT_EQ(frame->getContentSize(), stage::Size(200, 80));
}

} // namespace
} // namespace dravlon
