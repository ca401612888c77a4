/*
 * Builds a dialog from a JSON layout and follows it through to touches and pixels. The reader
 * creates the root through a loader registered under its type name, then offers each named child
 * and handler to the dialog, which keeps the ones it knows. The picture and the layout must be
 * written and the loader registered before the file is read. Afterwards the dialog goes into the
 * offscreen scene, is tapped on and off its button, and is drawn once.
 */
#include <gtest/gtest.h>

#include "platform/designer/DesignerReader.h"
#include "platform/designer/LayoutLoader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Layout.h"
#include "platform/stage/ui/Text.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace stage::ui {
namespace {

using designer::DesignerReader;

// A small dialog of the kind the screens are: a layout binding its members and its handler by name.
class SmallDialog : public Layout, public designer::MemberAssigner, public designer::SelectorResolver {
 public:
  // The result is autoreleased, so the caller does not own it; adding it to a parent is what keeps
  // it.
  static SmallDialog* create() {
    auto* dialog = new SmallDialog();
    dialog->init();
    dialog->autorelease();
    return dialog;
  }
  // True means the name was recognised. The comma expression returns true even if the cast gives
  // null for a node of another type, so the test checks both pointers before using them.
  bool onAssignMember(Ref* target, const std::string& name, Node* node) override {
    if (target != this) return false;
    if (name == "title") return (title = dynamic_cast<Text*>(node)), true;
    if (name == "okButton") return (okButton = dynamic_cast<Button*>(node)), true;
    return false;
  }
  // An empty handler means the name is not known here. The returned one captures this and must not
  // be called after the dialog is gone.
  designer::MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& name) override {
    if (target != this || name != "onOkButtonPressed") return {};
    return [this](Ref*) { ++okPresses; };
  }

  // Filled while the layout is read and null until then; plain pointers that do not keep the nodes
  // alive.
  Text* title = nullptr;
  Button* okButton = nullptr;
  int okPresses = 0;
};

// Ties a type name in the layout to a C++ class: the reader asks it for the node, and LayoutLoader
// supplies the rest.
class SmallDialogLoader : public designer::LayoutLoader {
 public:
  static SmallDialogLoader* loader() {
    auto* made = new SmallDialogLoader();
    made->autorelease();
    return made;
  }
  Node* createNode(Node*, DesignerReader*) override { return SmallDialog::create(); }
};

// The type, member and selector names must match the strings in the code above and the name
// registered in the test; renaming one side alone breaks the binding. Child positions count from
// the dialog's lower left corner.
const char* kDialog = R"({"layout": 1, "root": {
  "type": "SmallDialog",
  "properties": [{"name": "anchorPoint", "kind": "point", "value": [0, 0]},
                 {"name": "contentSize", "kind": "size", "value": [200, 100]},
                 {"name": "position", "kind": "point", "value": [140, 110]},
                 {"name": "backgroundColorType", "kind": "labeledInteger", "value": 1},
                 {"name": "backgroundColor", "kind": "color", "value": [255, 0, 0]}],
  "children": [
    {"type": "Text", "member": {"name": "title"},
     "properties": [{"name": "position", "kind": "point", "value": [100, 80]},
                    {"name": "string", "kind": "text", "value": "Thông báo"},
                    {"name": "fontSize", "kind": "scaledFloat", "value": 14}]},
    {"type": "Button", "member": {"name": "okButton"},
     "properties": [{"name": "position", "kind": "point", "value": [100, 30]},
                    {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"file": "ok.png"}},
                    {"name": "block", "kind": "block", "value": {"selector": "onOkButtonPressed"}}]}
  ]}})";

TEST(DesignerDialogTest, BuildsBindsTapsAndDraws) {
  OffscreenStage stage;
  ASSERT_TRUE(stage.ready());
  // Must have the file name the layout gives, and its 80 x 40 pixels become the button's size.
  stage.writePicture("ok.png", 80, 40, [](int, int) { return OffscreenStage::Pixel{0, 0, 255, 255}; });
  stage.writeText("SmallDialog.json", kDialog);

  designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  library->registerNodeLoader("SmallDialog", SmallDialogLoader::loader());
  // The name goes in without the .json ending. The cast gives null if the root was not built by
  // the registered loader.
  auto* dialog = dynamic_cast<SmallDialog*>(DesignerReader::create(library)->readNodeGraphFromFile("SmallDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->title, nullptr);
  ASSERT_NE(dialog->okButton, nullptr);
  EXPECT_EQ(dialog->title->getString(), "Thông báo");
  EXPECT_EQ(dialog->okButton->getContentSize(), Size(80, 40)) << "the size of its picture";

  // Makes drawFrame below draw shadowed text as well; no sampled pixel tests its look.
  dialog->title->enableShadow(Color4B(0, 0, 0, 255), Size(1, -1), 1);
  stage.scene()->addChild(dialog);
  stage.kit().tap(Vec2(240, 140));  // the button's centre: dialog origin (140, 110) + (100, 30)
  stage.kit().step();
  EXPECT_EQ(dialog->okPresses, 1);
  // In the dialog this is (20, 10), while the 80 wide button spans 60 to 140.
  stage.kit().tap(Vec2(160, 120));  // on the layout, off the button
  stage.kit().step();
  EXPECT_EQ(dialog->okPresses, 1);

  stage.drawFrame();
  // The point is (10, 10) inside the dialog, clear of the title and the button. The black sample
  // further down, at x = 100, lies left of the dialog's edge at 140.
  EXPECT_TRUE(near(stage.at(150, 120), 255, 0, 0)) << "solid red background";
  EXPECT_TRUE(near(stage.at(240, 140), 0, 0, 255)) << "the button's picture";
  EXPECT_TRUE(near(stage.at(100, 100), 0, 0, 0)) << "nothing outside the dialog";
}

}  // namespace
}  // namespace stage::ui
