/*
 * Reads designer layouts written to a temporary folder and checks the node trees, bindings and log
 * lines that come out. Panel, Pressable and Table stand in for screen classes: their loaders
 * create them, and the reader then offers them members, custom properties and selectors by name.
 * What an inner owner declines goes on to the next one out, which the Seat and Table layouts show.
 * The fixture must have its folder, search path and loaders in place before a reader runs, and the
 * error tests clear the log between cases so that lines can be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/designer/DesignerReader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/TextureCache.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace designer {
namespace {

// A panel class of the kind screens are: it binds its members and handlers by name.
class Panel : public stage::Node, public MemberAssigner, public SelectorResolver, public NodeLoaderListener {
 public:
  // Creates, initialises and hands the object to the autorelease pool. The caller gets a pointer
  // it does not own, so a node that must outlive the pool's clearing has to be retained, for
  // example by a parent.
  static Panel* create() {
    auto* panel = new Panel();
    panel->init();
    panel->autorelease();
    return panel;
  }

  // The return value says whether the name was taken, not whether the type fitted: a "title" that
  // is no Label still returns true and leaves the field null. Returning false lets the reader ask
  // the next owner.
  bool onAssignMember(stage::Ref* target, const std::string& name, stage::Node* node) override {
    if (target != this) return false;
    if (name == "title") return (title = dynamic_cast<stage::Label*>(node)), true;
    if (name == "badge") return (badge = dynamic_cast<stage::Sprite*>(node)), true;
    return false;
  }
  bool onAssignCustomProperty(stage::Ref* target, const std::string& name, const stage::Value& value) override {
    // The target check keeps the panel from taking a property meant for another object.
    if (target != this || name != "mood") return false;
    mood = value.asString();
    return true;
  }
  MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& name) override {
    // An empty handler means "not mine", and the reader then tries the owner further out.
    if (target != this || name != "onPlayButtonPressed") return {};
    // The handler holds a bare pointer to the panel, so it must not be called once the panel is
    // gone.
    return [this](stage::Ref*) { ++presses; };
  }
  // Stores the number of children present at the time of the call, which lets a test see that the
  // call came after the children were added.
  void onNodeLoaded(stage::Node*, NodeLoader*) override { loadedWithChildren = getChildrenCount(); }

  stage::Label* title = nullptr;
  stage::Sprite* badge = nullptr;
  std::string mood;
  int presses = 0;
  std::size_t loadedWithChildren = 0;
};

class PanelLoader : public NodeLoader {
 public:
  static PanelLoader* loader() {
    auto* made = new PanelLoader();
    made->autorelease();
    return made;
  }
  // The type name registered for this loader leads here, so a "Panel" in a layout becomes this
  // class and not a plain node.
  stage::Node* createNode(stage::Node*, DesignerReader*) override { return Panel::create(); }
};

// A node type whose "block" property keeps the handler it is given, as a button would.
class Pressable : public stage::Node {
 public:
  static Pressable* create() {
    auto* node = new Pressable();
    node->init();
    node->autorelease();
    return node;
  }
  // Stays empty when the selector was not resolved.
  MenuHandler handler;
  // Tells a property that arrived without data from one that never arrived, since both leave the
  // handler empty.
  bool blockSeen = false;
};

class PressableLoader : public NodeLoader {
 public:
  static PressableLoader* loader() {
    auto* made = new PressableLoader();
    made->autorelease();
    return made;
  }
  stage::Node* createNode(stage::Node*, DesignerReader*) override { return Pressable::create(); }
  void onHandlePropTypeBlock(stage::Node* node, stage::Node*, const std::string& name, BlockData* data,
                             DesignerReader* reader) override {
    // Other block properties are left to the base loader.
    if (name != "block") return NodeLoader::onHandlePropTypeBlock(node, nullptr, name, data, reader);
    // The cast needs no check because createNode of this same loader made the node.
    auto* pressable = static_cast<Pressable*>(node);
    pressable->blockSeen = true;
    // The data is null when no owner resolved the selector, so it must be tested before use.
    if (data) pressable->handler = data->handler;
  }
};

// A table of the kind the game's is: it holds seats read from their own files and binds what
// the seats leave to it.
class Table : public stage::Node, public MemberAssigner, public SelectorResolver {
 public:
  static Table* create() {
    auto* table = new Table();
    table->init();
    table->autorelease();
    return table;
  }

  // "title" is not among these names. The table layout has a label with that member, which
  // therefore stays unbound, and the test expects no error line for it.
  bool onAssignMember(stage::Ref* target, const std::string& name, stage::Node* node) override {
    if (target != this) return false;
    if (name == "left") return (left = dynamic_cast<Panel*>(node)), true;
    if (name == "right") return (right = dynamic_cast<Panel*>(node)), true;
    // Collects instead of overwriting, because each of the two seats passes its own "dealer" out
    // to the table under the same name.
    if (name == "dealer") return (dealers.push_back(node)), true;
    if (name == "score") return (score = dynamic_cast<stage::Label*>(node)), true;
    return false;
  }
  // The seats' deal buttons end up here, since Panel answers "onDealPressed" with an empty
  // handler.
  MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& name) override {
    if (target != this || name != "onDealPressed") return {};
    return [this](stage::Ref*) { ++deals; };
  }

  Panel* left = nullptr;
  Panel* right = nullptr;
  stage::Label* score = nullptr;
  std::vector<stage::Node*> dealers;
  // Counts the presses from both seats together.
  int deals = 0;
};

class TableLoader : public NodeLoader {
 public:
  static TableLoader* loader() {
    auto* made = new TableLoader();
    made->autorelease();
    return made;
  }
  stage::Node* createNode(stage::Node*, DesignerReader*) override { return Table::create(); }
};

// A seat's own file: its title and badge are the seat's, the dealer mark and the deal button are
// the table's.
const char* kSeat = R"({"layout": 1, "root": {
  "type": "Panel",
  "properties": [{"name": "contentSize", "kind": "size", "value": [60, 40]},
                 {"name": "position", "kind": "point", "value": [1, 1]}],
  "custom": [{"name": "mood", "value": "calm"}],
  "children": [
    {"type": "Label", "member": {"name": "title"}, "properties": [{"name": "string", "kind": "text", "value": "seat"}]},
    {"type": "Node", "member": {"name": "dealer"}},
    {"type": "Pressable", "properties": [{"name": "block", "kind": "block", "value": {"selector": "onPlayButtonPressed"}}]},
    {"type": "Pressable", "properties": [{"name": "block", "kind": "block", "value": {"selector": "onDealPressed"}}]}
  ]}})";

// Names the same seat file twice, once without the extension and once with the extension and the
// expected root type. The left seat overrides position and mood and gains a child, while the right
// one overrides its position alone, so the test can tell overridden values from those the seat
// file set.
const char* kTable = R"({"layout": 1, "root": {
  "type": "Table",
  "children": [
    {"file": "game/Seat", "member": {"name": "left"},
     "properties": [{"name": "position", "kind": "point", "value": [10, 20]}],
     "custom": [{"name": "mood", "value": "grumpy"}],
     "children": [{"type": "Label", "member": {"name": "score"}}]},
    {"file": "game/Seat.json", "type": "Panel", "member": {"name": "right"},
     "properties": [{"name": "position", "kind": "point", "value": [300, 20]}]},
    {"type": "Label", "member": {"name": "title"}}
  ]}})";

// The tests reach some children by index: 0 is the colour layer, 4 the button whose selector is
// known, 5 the one whose selector is not. Keep that order, and the total of six, when changing the
// layout.
const char* kPanel = R"({"layout": 1, "root": {
  "type": "Panel",
  "properties": [{"name": "contentSize", "kind": "size", "value": [200, 100]},
                 {"name": "position", "kind": "point", "value": [240, 160]}],
  "custom": [{"name": "mood", "value": "cheerful"}],
  "children": [
    {"type": "LayerColor", "properties": [{"name": "color", "kind": "color", "value": [255, 0, 0]},
                                          {"name": "opacity", "kind": "byte", "value": 128}]},
    {"type": "Label", "member": {"name": "title"},
     "properties": [{"name": "string", "kind": "text", "value": "Xin chào"},
                    {"name": "fontSize", "kind": "scaledFloat", "value": 12},
                    {"name": "tag", "kind": "integer", "value": 7}]},
    {"type": "Sprite", "member": {"name": "badge"},
     "properties": [{"name": "spriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": "a.png"}}]},
    {"type": "Sprite",
     "properties": [{"name": "spriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": "b.png"}}]},
    {"type": "Pressable", "properties": [{"name": "block", "kind": "block", "value": {"selector": "onPlayButtonPressed"}}]},
    {"type": "Pressable", "properties": [{"name": "block", "kind": "block", "value": {"selector": "onUnknownPressed"}}]}
  ]}})";

// Cuts an 8 by 4 texture into two frames of 4 by 4, a.png at x = 0 and b.png at x = 4. The texture
// itself is written by SetUp under the name given here.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>
<key>size</key><string>{8,4}</string></dict></dict></plist>)";

class DesignerReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() / ("designer-test-" + std::to_string(::getpid()));
    // The folders must exist before write is called, because opening an output stream does not
    // create them.
    std::filesystem::create_directories(folder_ / "common");
    std::filesystem::create_directories(folder_ / "game");
    write("common/Panel.json", kPanel);
    write("sheet.plist", kSheet);
    // Width 8 times height 4 times 4 bytes per pixel makes 128 bytes, all at full value.
    std::vector<unsigned char> pixels(8 * 4 * 4, 255);
    stage::Image sheet;
    sheet.initWithRawData(pixels.data(), 8, 4);
    sheet.saveToFile((folder_ / "sheet.png").string());
    // Lets the tests and the layouts name files relative to the folder, such as "common/Panel" or
    // "sheet.plist".
    stage::FileUtils::getInstance()->addSearchPath(folder_.string() + "/");
    library_ = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Adds the test's own types to the default ones, so layouts can mix "Panel" with "Label" or
    // "Sprite". The names must match the "type" strings in the layouts.
    library_->registerNodeLoader("Panel", PanelLoader::loader());
    library_->registerNodeLoader("Pressable", PressableLoader::loader());
    library_->registerNodeLoader("Table", TableLoader::loader());
  }
  void TearDown() override {
    // Both caches are singletons that outlive the test, so without this a later test could be
    // given the texture or frames of an earlier one.
    stage::TextureCache::getInstance()->removeAllTextures();
    stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
    std::filesystem::remove_all(folder_);
  }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a reader opens the file. An existing file is replaced, which lets the loops reuse one
    // name for each case.
    std::ofstream(folder_ / name) << text;
  }
  std::size_t errorLines() const {
    std::size_t count = 0;
    // Adds 1 for each line under the reader's own tag and 0 for others, so logging from elsewhere
    // does not disturb the counts.
    for (const auto& line : kit_.logLines()) count += line.tag == DesignerReader::LogTag;
    return count;
  }

  // Declared first so that it is destroyed last, after the library has been released.
  stage::StageTestKit kit_;
  std::filesystem::path folder_;
  // Holds a reference for the whole test, as the readers are given the bare pointer.
  stage::RefPtr<NodeLoaderLibrary> library_;
};

TEST_F(DesignerReaderTest, BuildsATreeAndBindsMembersHandlersAndCustomProperties) {
  DesignerReader* reader = DesignerReader::create(library_.get());
  auto* panel = dynamic_cast<Panel*>(reader->readNodeGraphFromFile("common/Panel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), stage::Size(200, 100));
  EXPECT_EQ(panel->getPosition(), stage::Vec2(240, 160));
  EXPECT_EQ(panel->mood, "cheerful");
  // Six is the full number of children in the layout, so the call cannot have come before the last
  // of them was added.
  EXPECT_EQ(panel->loadedWithChildren, 6u) << "told once its children are there";

  auto* layer = dynamic_cast<stage::LayerColor*>(panel->getChildren()[0]);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getColor(), stage::Color3B(255, 0, 0));
  EXPECT_EQ(layer->getOpacity(), 128);

  ASSERT_NE(panel->title, nullptr);
  EXPECT_EQ(panel->title->getString(), "Xin chào");
  EXPECT_EQ(panel->title->getTag(), 7);
  ASSERT_NE(panel->badge, nullptr);
  EXPECT_EQ(panel->badge->getContentSize(), stage::Size(4, 4));
  // Both sprites name sheet.plist, which must be listed once and not once per use.
  EXPECT_EQ(reader->getLoadedSpriteSheets().size(), 1u) << "one sheet for two sprites";

  auto* known = static_cast<Pressable*>(panel->getChildren()[4]);
  auto* unknown = static_cast<Pressable*>(panel->getChildren()[5]);
  ASSERT_TRUE(known->handler);
  // Calling the handler shows that it is bound to this very panel, whose counter goes up.
  known->handler(known);
  EXPECT_EQ(panel->presses, 1);
  EXPECT_TRUE(unknown->blockSeen);
  EXPECT_FALSE(unknown->handler) << "an unresolved selector hands no data";
  // A selector that no owner knows is not an error of the layout and leaves no line in the log.
  EXPECT_EQ(errorLines(), 0u);
}

TEST_F(DesignerReaderTest, ScaledFloatsFollowTheResolutionScale) {
  DesignerReader* reader = DesignerReader::create(library_.get());
  // Set before the read, because the scale is applied to the values while they are read: 12 * 2 =
  // 24.
  reader->setResolutionScale(2);
  auto* panel = dynamic_cast<Panel*>(reader->readNodeGraphFromFile("common/Panel.json"));
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->title->getFontSize(), 24);
}

TEST_F(DesignerReaderTest, BrokenFilesGiveOneClearLineAndNoCrash) {
  // Each case gives a layout text, whether a root node still comes back, and a part of the log
  // line. A fault that leaves no usable root gives null. A fault in a property, a member or a
  // deeper node costs that part alone, as with the opacity of 300, which does not fit a byte.
  const struct {
    const char* text;
    bool root;
    const char* line;
  } cases[] = {
      {"{\"layout\": 1, \"root\": ", false, "Broken.json: the file is not JSON"},
      {"[]", false, "Broken.json: the file has no root node"},
      {R"({"layout": 9, "root": {"type": "Node"}})", false, "not a designer layout of version 1"},
      {R"({"layout": 1, "root": {"type": "Gizmo"}})", false, "Broken.json: Gizmo: unknown type 'Gizmo'"},
      {R"({"layout": 1, "root": {"properties": []}})", false, "a node without a type"},
      {R"({"layout": 1, "root": {"type": "Node", "children": [{"type": "Node", "children": [{"type": "Gizmo"}]}]}})",
       true, "Broken.json: Node > Node > Gizmo: unknown type 'Gizmo'"},
      {R"({"layout": 1, "root": {"type": "Node", "properties": [{"name": "position", "kind": "size", "value": [1, 2]}]}})",
       true, "Broken.json: Node: property 'position' of kind size is not one this node takes"},
      {R"({"layout": 1, "root": {"type": "Node", "properties": [{"name": "opacity", "kind": "byte", "value": 300}]}})",
       true, "property 'opacity' holds no value of kind byte"},
      {R"({"layout": 1, "root": {"type": "Node", "properties": [{"name": "x", "kind": "vector", "value": 1}]}})",
       true, "property 'x' has the unknown kind 'vector'"},
      {R"({"layout": 1, "root": {"type": "Node", "properties": [{"name": "x"}]}})",
       true, "a property needs a name, a kind and a value"},
      {R"({"layout": 1, "root": {"type": "Sprite", "properties": [{"name": "spriteFrame", "kind": "spriteFrame",
          "value": {"sheet": "missing.plist", "file": "a.png"}}]}})",
       true, "Broken.json: Sprite: no sprite frame 'a.png' in sheet 'missing.plist'"},
      {R"({"layout": 1, "root": {"type": "Sprite", "properties": [{"name": "spriteFrame", "kind": "spriteFrame",
          "value": {"file": "nowhere.png"}}]}})",
       true, "no sprite frame 'nowhere.png'"},
      {R"({"layout": 1, "root": {"type": "Node", "member": {"name": "m", "target": "parent"}}})",
       true, "member 'm' has the unknown target 'parent'"},
      {R"({"layout": 1, "root": {"type": "Node", "children": {"type": "Node"}}})", true, "'children' is not a list"},
      {R"({"layout": 1, "root": {"type": "Node", "member": {"name": "m", "target": 3}}})",
       true, "'member' needs a name, and a target that is a name"},
      {R"({"layout": 1, "root": {"type": "Node", "properties": [{"name": "visible", "kind": "check", "value": true,
          "animated": "yes"}]}})",
       true, "property 'visible' has an 'animated' that is not true or false"},
      {R"({"layout": 1, "root": {"type": 7}})", false, "a node without a type"},
      {R"({"layout": 1, "root": {"type": "Node", "custom": [{"name": 1, "value": 2}]}})",
       true, "a custom property needs a name and a plain value"},
  };
  for (const auto& c : cases) {
    // Without this, the line of an earlier case could satisfy the check of a later one.
    kit_.clearLog();
    write("Broken.json", c.text);
    DesignerReader* reader = DesignerReader::create(library_.get());
    // The name has no extension, yet the log lines say "Broken.json": the reader adds it.
    stage::Node* node = reader->readNodeGraphFromFile("Broken");
    EXPECT_EQ(node != nullptr, c.root) << c.text;
    EXPECT_TRUE(kit_.logContains(c.line)) << c.text;
  }
  kit_.clearLog();
  // A file that is not there also gives null, and the line names it with the extension added.
  EXPECT_EQ(DesignerReader::create(library_.get())->readNodeGraphFromFile("common/Absent"), nullptr);
  EXPECT_TRUE(kit_.logContains("common/Absent.json: no such designer file"));
}

// A layout nested thousands deep would overflow the reader's stack, and one read subtree by
// subtree would take seconds: it is refused at the bound, each level read in place.
TEST_F(DesignerReaderTest, NestingDeeperThanTheBoundIsRefusedAtTheBound) {
  // Wraps one innermost node in the given number of nodes, so the depth is levels + 1. For levels
  // = 1 the root is a node with one child, and the last brace closes the object that holds
  // "layout".
  const auto nested = [](unsigned levels) {
    std::string text = R"({"layout": 1, "root": )";
    for (unsigned i = 0; i < levels; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    for (unsigned i = 0; i < levels; ++i) text += "]}";
    return text + "}";
  };
  // MaxDepth - 1 wrappers and the innermost node make exactly MaxDepth levels, the deepest layout
  // still accepted.
  stage::Node* fits = DesignerReader::create(library_.get())
                          ->readNodeGraphFromText(nested(DesignerReader::MaxDepth - 1), "Fits.json", nullptr);
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(errorLines(), 0u);
  stage::Node* deep = DesignerReader::create(library_.get())->readNodeGraphFromText(nested(20000), "Deep.json", nullptr);
  ASSERT_NE(deep, nullptr) << "the levels above the bound are kept";
  // The refusal must be reported once, not again at each level on the way back up.
  EXPECT_EQ(errorLines(), 1u);
  EXPECT_TRUE(kit_.logContains("nodes nested deeper than 100 levels"));
}

TEST_F(DesignerReaderTest, ALayoutReadsAnotherAsASubtreeAndItsPartsBindToTheNearestOwner) {
  write("game/Seat.json", kSeat);
  write("game/Table.json", kTable);
  // Both files have to be written before this call, because the seats are read while the table is.
  auto* table = dynamic_cast<Table*>(DesignerReader::create(library_.get())->readNodeGraphFromFile("game/Table"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->getChildrenCount(), 3u);
  ASSERT_NE(table->left, nullptr);
  ASSERT_NE(table->right, nullptr);
  // The same file named twice must give two separate nodes.
  EXPECT_NE(table->left, table->right);

  for (Panel* seat : {table->left, table->right}) {
    ASSERT_NE(seat->title, nullptr) << "the seat's own member";
    EXPECT_EQ(seat->title->getParent(), seat);
    EXPECT_EQ(seat->getContentSize(), stage::Size(60, 40)) << "the sub-file's own properties";
    // In the seat file, child 2 is the play button and child 3 the deal button. The child added by
    // the table comes after them and so does not move these places.
    auto* play = static_cast<Pressable*>(seat->getChildren()[2]);
    ASSERT_TRUE(play->handler);
    play->handler(play);
    EXPECT_EQ(seat->presses, 1) << "a seat's handler is the seat's";
    auto* deal = static_cast<Pressable*>(seat->getChildren()[3]);
    ASSERT_TRUE(deal->handler) << "a handler the seat does not take goes to the table";
    deal->handler(deal);
  }
  // One press from each seat reaches the same table.
  EXPECT_EQ(table->deals, 2);
  // The seat file sets (1, 1) and the table file then sets (10, 20), so the order of the two
  // decides the result.
  EXPECT_EQ(table->left->getPosition(), stage::Vec2(10, 20)) << "the naming file's properties come last";
  EXPECT_EQ(table->right->getPosition(), stage::Vec2(300, 20));
  EXPECT_EQ(table->left->mood, "grumpy");
  // The table gives no mood for this seat, so the value from the seat file stays.
  EXPECT_EQ(table->right->mood, "calm");
  ASSERT_EQ(table->dealers.size(), 2u) << "a member the seat does not take goes to the table";
  // The mark is bound to the table but remains a child of its seat: who holds the pointer and who
  // is the parent are separate matters.
  EXPECT_EQ(table->dealers[0]->getParent(), table->left);
  ASSERT_NE(table->score, nullptr) << "a child the table file adds binds in the table file";
  EXPECT_EQ(table->score->getParent(), table->left);
  // Four children from the seat file and the added score label. The right seat has the four alone.
  EXPECT_EQ(table->left->loadedWithChildren, 5u) << "told once, with the added child";
  EXPECT_EQ(table->right->loadedWithChildren, 4u);
  EXPECT_EQ(errorLines(), 0u);
}

TEST_F(DesignerReaderTest, ABrokenSubFileIsOneLineNamingBothFilesAndIsSkipped) {
  write("game/Seat.json", kSeat);
  // Loop and Knot name each other, a cycle over two files, while Self closes on itself at once.
  // Garbled stops in the middle of its JSON, and Old carries a version that is not accepted.
  write("game/Loop.json", R"({"layout": 1, "root": {"type": "Node", "children": [{"file": "game/Knot"}]}})");
  write("game/Knot.json", R"({"layout": 1, "root": {"type": "Node", "children": [{"file": "game/Loop"}]}})");
  write("game/Self.json", R"({"layout": 1, "root": {"type": "Node", "children": [{"file": "game/Self"}]}})");
  write("game/Garbled.json", R"({"layout": 1, "root": )");
  write("game/Old.json", R"({"layout": 0, "root": {"type": "Node"}})");
  // The expected lines show the chain of files first and the path of nodes inside the last file
  // after it. For Loop the chain is Table, Loop, Knot, and the line appears when Knot asks for
  // Loop again.
  const struct {
    const char* child;
    const char* line;
  } cases[] = {
      {R"({"file": "game/Absent"})", "Table.json: Table > game/Absent: no such sub-file 'game/Absent.json'"},
      {R"({"file": "game/Loop"})",
       "Table.json > game/Loop.json > game/Knot.json: Node > game/Loop: the sub-file 'game/Loop.json' reads itself again"},
      {R"({"file": "game/Self"})", "Table.json > game/Self.json: Node > game/Self: the sub-file 'game/Self.json' reads itself again"},
      {R"({"file": "game/Garbled"})", "Table.json: Table > game/Garbled: the sub-file 'game/Garbled.json' is not JSON"},
      {R"({"file": "game/Old"})", "the sub-file 'game/Old.json' is not a designer layout of version 1"},
      {R"({"file": "game/Seat", "type": "Table"})", "Table.json: Table > game/Seat: the sub-file 'game/Seat.json' has no root of type \"Table\""},
      {R"({"file": 7})", "Table.json: Table > file: 'file' does not name a designer file"},
  };
  for (const auto& c : cases) {
    kit_.clearLog();
    // Puts the broken child before a good seat. If the reader gave up at the first fault, "right"
    // would stay null.
    write("Table.json", std::string(R"({"layout": 1, "root": {"type": "Table", "children": [)") + c.child +
                            R"(, {"file": "game/Seat", "member": {"name": "right"}}]}})");
    auto* table = dynamic_cast<Table*>(DesignerReader::create(library_.get())->readNodeGraphFromFile("Table"));
    ASSERT_NE(table, nullptr) << c.child;
    EXPECT_TRUE(kit_.logContains(c.line)) << c.child;
    // A fault deep in a chain of files must not be reported again by each file that leads to it.
    EXPECT_EQ(errorLines(), 1u) << c.child;
    EXPECT_NE(table->right, nullptr) << "the reading goes on after the broken sub-file";
  }
  kit_.clearLog();
  auto* loop = DesignerReader::create(library_.get())->readNodeGraphFromFile("game/Loop");
  ASSERT_NE(loop, nullptr);
  ASSERT_EQ(loop->getChildrenCount(), 1u) << "the cycle is cut where it closes";
  // The one child is the root of Knot. Its own child would have been Loop again and was left out,
  // so it has none.
  EXPECT_EQ(loop->getChildren()[0]->getChildrenCount(), 0u);
  EXPECT_EQ(errorLines(), 1u);
}

TEST_F(DesignerReaderTest, ASceneHoldsTheRootNode) {
  stage::Scene* scene = DesignerReader::create(library_.get())->createSceneWithNodeGraphFromFile("common/Panel");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  // The root must be the scene's direct child and still have the type its loader made.
  EXPECT_NE(dynamic_cast<Panel*>(scene->getChildren()[0]), nullptr);
}

}  // namespace
}  // namespace designer
