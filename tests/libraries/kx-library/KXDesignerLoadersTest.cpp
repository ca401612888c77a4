/*
 * Reads small JSON layouts through the designer reader with the project's node loaders registered,
 * then inspects the resulting node tree. The fixture writes a sprite sheet, an atlas and a
 * skeleton to a temporary folder, adds it to the search path and fills the loader library; the
 * tests then create a reader from that library. The panel class supplies member binding and click
 * resolution by name. A click travels through a shared slot: the resolver stores a callback there
 * and a button's block property takes it out, so the order of nodes in a layout matters. Two tests
 * end by running a scene and tapping a button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "libraries/kx-library/KXButtonEx.h"
#include "libraries/kx-library/KXButtonLoader.h"
#include "libraries/kx-library/KXDummyRef.h"
#include "libraries/kx-library/KXGenericLoader.h"
#include "libraries/kx-library/KXScale9SpriteWithHsv.h"
#include "libraries/kx-library/KXSharedLoaders.h"
#include "libraries/kx-library/KXSkeletonAnimationLoader.h"
#include "libraries/kx-library/KXUiButtonLoader.h"
#include "libraries/kx-library/KXUiLayoutLoader.h"
#include "libraries/kx-library/KXUiTextLoader.h"
#include "libraries/kx-library/KXUiWidgetCallback.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/TextureCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Layout.h"
#include "platform/stage/ui/ScrollView.h"
#include "platform/stage/ui/Text.h"

namespace {

using stage::ui::Button;

// A panel as screens are: members and the handler bound by name.
class Panel : public stage::ui::Widget, public designer::MemberAssigner, public designer::SelectorResolver {
public:
    // The panel is autoreleased, so the caller must retain it or give it a parent if it is to
    // outlive the current pool.
    static Panel* create() {
        auto* panel = new Panel();
        panel->init();
        panel->autorelease();
        return panel;
    }
    bool onAssignMember(stage::Ref* target, const std::string& name, stage::Node* node) override {
        // Names are bound only when this panel is the target; false reports that the name was not
        // taken here.
        if (target != this) {
            return false;
        }
        if (name == "playButton") {
            // A node of another type leaves the member null, yet the name still counts as bound.
            // Tests therefore have to check the pointer itself.
            playButton = dynamic_cast<Button*>(node);
            return true;
        }
        if (name == "title") {
            title = dynamic_cast<stage::ui::Text*>(node);
            return true;
        }
        return false;
    }
    // The returned handler is only a placeholder. The real click action is left in the shared
    // callback slot before returning, and the loader of the block property picks it up from there.
    // Unknown names or targets return an empty handler and leave the slot alone.
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& name) override {
        if (target != this || name != "onPlayButtonPressed") {
            return {};
        }
        // The lambda holds a plain `this`, so the panel must stay alive for as long as a button
        // may call it.
        kx::detail::UiWidgetCallback::getInstance()->setActiveClickCallback([this](stage::Ref*) { ++presses; });
        return kx::detail::DummyRef::dummyFunction;
    }

    // These pointers own nothing. They point into the panel's own children and are valid only
    // while those remain.
    Button* playButton = nullptr;
    stage::ui::Text* title = nullptr;
    int presses = 0;
};

// The tests address the 16 children by position, so a node inserted in the middle shifts the later
// indices. Several nodes come in pairs or triples on purpose: one sets a feature and a neighbour
// of the same type leaves out the enabling property, which exposes state kept by a loader from one
// node to the next. The panel's size is given because a child further down turns its own size into
// a percentage of it.
constexpr const char* kLayout = R"({"layout": 1, "root": {"type": "Panel",
  "properties": [{"name": "contentSize", "kind": "size", "value": [480, 320]},
                 {"name": "anchorPoint", "kind": "point", "value": [0, 0]}],
  "children": [
    {"type": "Layout", "properties": [{"name": "backgroundColor", "kind": "color", "value": [255, 0, 0]},
                                       {"name": "backgroundColorOpacity", "kind": "byte", "value": 128}]},
    {"type": "Text", "member": {"name": "title"},
     "properties": [{"name": "string", "kind": "text", "value": "Hello"},
                    {"name": "shadowEnabled", "kind": "check", "value": true},
                    {"name": "shadowColor", "kind": "color", "value": [0, 0, 255]},
                    {"name": "shadowOpacity", "kind": "byte", "value": 100},
                    {"name": "shadowOffset", "kind": "point", "value": [2, -2]},
                    {"name": "shadowBlurRadius", "kind": "integer", "value": 2}]},
    {"type": "Text", "properties": [{"name": "shadowBlurRadius", "kind": "integer", "value": 2}]},
    {"type": "ButtonEx", "member": {"name": "playButton"},
     "properties": [{"name": "position", "kind": "point", "value": [100, 100]},
                    {"name": "touchEnabled", "kind": "check", "value": true},
                    {"name": "normalSpriteFrameEnabled", "kind": "check", "value": true},
                    {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": "a.png"}},
                    {"name": "block", "kind": "block", "value": {"selector": "onPlayButtonPressed"}}]},
    {"type": "Button", "properties": [
                    {"name": "normalSpriteFrameEnabled", "kind": "check", "value": true},
                    {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": "b.png"}},
                    {"name": "pressedSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": ""}}]},
    {"type": "Button", "properties": [
                    {"name": "normalSpriteFrame", "kind": "spriteFrame", "value": {"sheet": "sheet.plist", "file": "a.png"}}]},
    {"type": "Node", "properties": [{"name": "localZOrder", "kind": "integer", "value": 5}]},
    {"type": "Node", "properties": [{"name": "localZOrderOverridden", "kind": "check", "value": true},
                                    {"name": "localZOrder", "kind": "integer", "value": 5}]},
    {"type": "Node", "properties": [{"name": "localZOrder", "kind": "integer", "value": 6}]},
    {"type": "Widget", "properties": [{"name": "contentSize", "kind": "size", "value": [240, 80]},
                                      {"name": "sizeType", "kind": "labeledInteger", "value": 1}]},
    {"type": "SkeletonAnimation", "properties": [{"name": "dataFile", "kind": "string", "value": "hand.json"},
                    {"name": "atlasFile", "kind": "string", "value": "hand.atlas"},
                    {"name": "skin|skinList", "kind": "string", "value": "gold"},
                    {"name": "animation|animationList", "kind": "string", "value": "None"},
                    {"name": "animationScale", "kind": "scaledFloat", "value": 1},
                    {"name": "loop", "kind": "check", "value": true}]},
    {"type": "SkeletonAnimation", "properties": [{"name": "dataFile", "kind": "string", "value": "hand.json"},
                    {"name": "atlasFile", "kind": "string", "value": "hand.atlas"},
                    {"name": "animation|animationList", "kind": "string", "value": "wave"},
                    {"name": "animationScale", "kind": "scaledFloat", "value": 1},
                    {"name": "loop", "kind": "check", "value": true}]},
    {"type": "SkeletonAnimation", "properties": [{"name": "dataFile", "kind": "string", "value": "hand.json"},
                    {"name": "atlasFile", "kind": "string", "value": "hand.atlas"},
                    {"name": "animationScale", "kind": "scaledFloat", "value": 1},
                    {"name": "loop", "kind": "check", "value": false}]},
    {"type": "Text", "properties": [{"name": "outlineEnabled", "kind": "check", "value": true},
                    {"name": "outlineColor", "kind": "color", "value": [0, 255, 0]},
                    {"name": "outlineOpacity", "kind": "byte", "value": 60},
                    {"name": "outlineSize", "kind": "integer", "value": 3}]},
    {"type": "Text", "properties": [{"name": "outlineSize", "kind": "integer", "value": 3}]},
    {"type": "KXButton", "properties": [{"name": "pressedSpriteFrameBrightness", "kind": "float", "value": 0.25}]}
  ]}})";

// Two 4 by 4 frames lie side by side, `a.png` at x 0 and `b.png` at x 4. Together they fill the 8
// by 4 picture that `SetUp` writes as `sheet.png`, so frames and picture must be changed together.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
<key>b.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>
<key>size</key><string>{8,4}</string></dict></dict></plist>)";

// The region name `hand` has to match the attachment name in the skeleton below, since that is how
// an attachment finds its picture.
constexpr const char* kAtlas = "page: hand.png\nsize: 64,64\nregion: hand\n  xy: 0,0\n  size: 32,48\n  rotate: false\n"
                               "  orig: 32,48\n  offset: 0,0\n";
// There are two skins so that a chosen `gold` can be told from `default`. `wave` is the only
// animation, so the name `None` in the layout matches nothing here.
constexpr const char* kSkeleton = R"({"skeleton": {"width": 120, "height": 200}, "bones": [{"name": "root"}],
  "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}],
  "skins": [{"name": "default", "attachments": {"hand": {"hand": {"width": 32, "height": 48}}}},
            {"name": "gold", "attachments": {"hand": {"hand": {"width": 32, "height": 48}}}}],
  "animations": {"wave": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30}]}}}}})";

class DesignerLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("kx-loaders-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        write("sheet.plist", kSheet);
        write("hand.atlas", kAtlas);
        write("hand.json", kSkeleton);
        // 8 by 4 pixels at four bytes each make 128 bytes, all 255, which is opaque white.
        std::vector<unsigned char> pixels(8 * 4 * 4, 255);
        stage::Image sheet;
        sheet.initWithRawData(pixels.data(), 8, 4);
        sheet.saveToFile((folder_ / "sheet.png").string());
        sheet.saveToFile((folder_ / "hand.png").string());
        // Layouts name their files without a folder, for example `sheet.plist`, so this path must
        // be known before a reader runs.
        stage::FileUtils::getInstance()->addSearchPath(folder_.string() + "/");

        // The names registered below are the `type` values of the layouts. The two register
        // functions take only the library, so the type names they serve are not spelled out here.
        library_ = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // Creates a `Panel` but reads its properties as those of a widget, so the panel needs no
        // loader class of its own.
        library_->registerNodeLoader("Panel", kx::GenericLoader<Panel, kx::UiWidgetLoader>::loader());
        library_->registerNodeLoader("Node", kx::NodeV3Loader::loader());
        library_->registerNodeLoader("Widget", kx::UiWidgetLoader::loader());
        library_->registerNodeLoader("Layout", kx::UiLayoutLoader::loader());
        library_->registerNodeLoader("Text", kx::UiTextLoader::loader());
        library_->registerNodeLoader("Button", kx::UiButtonLoader::loader());
        kx::registerButtonExLoader(*library_);
        kx::registerScrollViewLoader(*library_);
        library_->registerNodeLoader("SkeletonAnimation", kx::SkeletonAnimationLoader::loader());
        library_->registerNodeLoader("KXButton", kx::ButtonLoader::loader());
    }
    void TearDown() override {
        // Both caches are shared by the whole process. Emptying them makes the next test load its
        // pictures from its own files instead of finding earlier ones under the same names.
        stage::TextureCache::getInstance()->removeAllTextures();
        stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
        std::filesystem::remove_all(folder_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // Declared first, the kit is built before the other members and destroyed after them, so the
    // library is released while the kit still exists.
    stage::StageTestKit kit;
    std::filesystem::path folder_;
    stage::RefPtr<designer::NodeLoaderLibrary> library_;
};

TEST_F(DesignerLoaders, AFileOfEveryKindBuildsAndBindsItsMembersAndHandler) {
    stage::RefPtr<designer::DesignerReader> reader = designer::DesignerReader::create(library_.get());
    // This plain pointer takes no reference; the panel is added to a scene further down before the
    // kit runs it.
    auto* panel = dynamic_cast<Panel*>(reader->readNodeGraphFromText(kLayout, "Panel"));
    ASSERT_NE(panel, nullptr);
    const std::vector<stage::Node*>& nodes = panel->getChildren();
    // Stops the test on a wrong count, because the lines below index the children without
    // checking.
    ASSERT_EQ(nodes.size(), 16u);

    auto* layout = dynamic_cast<stage::ui::Layout*>(nodes[0]);
    ASSERT_NE(layout, nullptr);
    // The layout gives only a colour and an opacity, so the solid fill type has to come from the
    // loader.
    EXPECT_EQ(layout->getBackGroundColorType(), stage::ui::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(layout->getBackGroundColor(), stage::Color3B(255, 0, 0));
    EXPECT_EQ(layout->getBackGroundColorOpacity(), 128);

    // Compares addresses: the bound member must be the very node in the tree, not another text
    // with the same content.
    ASSERT_EQ(panel->title, nodes[1]);
    EXPECT_TRUE(panel->title->getLabel()->isShadowEnabled());
    // Colour and opacity are separate properties in the layout; the 100 must end up as the alpha
    // of the one shadow colour.
    EXPECT_EQ(panel->title->getLabel()->getShadowColor().a, 100);
    // This text names a blur radius but does not enable the shadow, and the radius alone must not
    // switch it on.
    EXPECT_FALSE(static_cast<stage::ui::Text*>(nodes[2])->getLabel()->isShadowEnabled())
        << "the next text does not inherit the shadow";

    ASSERT_EQ(panel->playButton, nodes[3]);
    EXPECT_NE(dynamic_cast<kx::detail::ButtonEx*>(panel->playButton), nullptr);
    EXPECT_TRUE(panel->playButton->isNormalTextureLoaded());
    // The second button enables its normal frame and names `b.png`, while its pressed frame has a
    // sheet but an empty file name. The third names `a.png` without the enabling flag, so its
    // picture stays unloaded.
    EXPECT_TRUE(static_cast<Button*>(nodes[4])->isNormalTextureLoaded());
    EXPECT_FALSE(static_cast<Button*>(nodes[4])->isPressedTextureLoaded()) << "an empty file loads no stale picture";
    EXPECT_FALSE(static_cast<Button*>(nodes[5])->isNormalTextureLoaded()) << "sprite frames not enabled here";
    // Four properties refer to the same sheet, and it is counted once.
    EXPECT_EQ(reader->getLoadedSpriteSheets().size(), 1u);

    // A z order applies only together with its override flag. The three nodes give 5 without the
    // flag, 5 with it and 6 without it, so the results are 0, 5 and 0.
    EXPECT_EQ(nodes[6]->getLocalZOrder(), 0);
    EXPECT_EQ(nodes[7]->getLocalZOrder(), 5);
    EXPECT_EQ(nodes[8]->getLocalZOrder(), 0) << "the flag of the node before does not carry over";
    // Size type 1 turns the absolute size into a share of the parent: 240 of 480 is 0.5 and 80 of
    // 320 is 0.25. This works only if the parent already has its size when the child is read.
    EXPECT_EQ(static_cast<stage::ui::Widget*>(nodes[9])->getSizePercent(), stage::Vec2(0.5f, 0.25f));

    auto* skeleton = dynamic_cast<skeleton::SkeletonAnimation*>(nodes[10]);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->hasData());
    // The animation is named `None`, so the data is loaded but nothing plays on track 0, even
    // though `loop` is set.
    EXPECT_EQ(skeleton->getCurrent(0), nullptr);
    ASSERT_NE(skeleton->getSkeleton()->getSkin(), nullptr);
    EXPECT_EQ(skeleton->getSkeleton()->getSkin()->name, "gold") << "named before the data, applied once it exists";
    // Track 0 is where the loader starts the named animation, and the entry carries the `loop`
    // value of the layout.
    skeleton::TrackEntry* waving = static_cast<skeleton::SkeletonAnimation*>(nodes[11])->getCurrent(0);
    ASSERT_NE(waving, nullptr);
    EXPECT_TRUE(waving->loop);
    EXPECT_EQ(static_cast<skeleton::SkeletonAnimation*>(nodes[12])->getCurrent(0), nullptr)
        << "the next skeleton does not inherit the animation";

    const stage::Label* outlined = static_cast<stage::ui::Text*>(nodes[13])->getLabel();
    EXPECT_TRUE(outlined->isOutlineEnabled());
    // As with the shadow, the separate opacity of 60 becomes the alpha of the outline colour.
    EXPECT_EQ(outlined->getOutlineColor(), stage::Color4B(0, 255, 0, 60));
    EXPECT_EQ(outlined->getOutlineSize(), 3);
    // An outline size without the enabling flag draws no outline and must not pick up the one from
    // the text before.
    EXPECT_FALSE(static_cast<stage::ui::Text*>(nodes[14])->getLabel()->isOutlineEnabled());

    auto* brightened = dynamic_cast<kx::detail::ButtonEx*>(nodes[15]);
    ASSERT_NE(brightened, nullptr);
    // The type `KXButton` also builds a `ButtonEx`. The brightness belongs to the pressed picture
    // only, so the normal renderer keeps 0.
    EXPECT_FLOAT_EQ(brightened->getRendererClicked()->getBrightness(), 0.25f);
    EXPECT_FLOAT_EQ(brightened->getRendererNormal()->getBrightness(), 0.0f);

    stage::Scene* scene = stage::Scene::create();
    scene->addChild(panel);
    kit.runScene(scene);
    // The button sits at (100, 100) in a panel anchored at its lower left corner, so the tap hits
    // it. One press shows that the whole chain works: name resolved, callback stored, taken by the
    // block and run by the click.
    kit.tap({100, 100});
    kit.step();
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(DesignerLoaders, AHandlerWithoutABlockWaitsForTheNextBlockOfTheReading) {
    // Held by a reference for the whole test, because the stored callback points back to this
    // panel and runs at the very end.
    stage::RefPtr<Panel> owner = Panel::create();
    // Called by hand for its side effect alone: it leaves a click callback in the shared slot
    // before any button is read. The returned handler is not needed.
    owner->onResolveMenuItemSelector(owner.get(), "onPlayButtonPressed");
    constexpr const char* layout = R"({"layout": 1, "root": {"type": "Widget", "children": [
      {"type": "Button"},
      {"type": "Button", "properties": [{"name": "block", "kind": "block", "value": {"selector": "onAnything"}}]}]}})";
    // Answers any selector with a valid handler but never fills the slot. Whatever the block takes
    // must therefore have been waiting there already.
    struct Other : designer::SelectorResolver {
        designer::MenuHandler onResolveMenuItemSelector(stage::Ref*, const std::string&) override {
            return kx::detail::DummyRef::dummyFunction;
        }
    } resolver;
    // The reader gets the resolver by address, so the resolver is declared first and outlives it.
    stage::RefPtr<designer::DesignerReader> reader = designer::DesignerReader::create(library_.get(), nullptr, &resolver);
    stage::Node* root = reader->readNodeGraphFromText(layout, "Pending", owner.get());
    ASSERT_NE(root, nullptr);
    // The first button has no block and leaves the callback in place; the second one takes it and
    // empties the slot, so a later button cannot receive it again.
    EXPECT_FALSE(kx::detail::UiWidgetCallback::getInstance()->getActiveClickCallback()) << "taken by the block";

    stage::Scene* scene = stage::Scene::create();
    for (stage::Node* child : root->getChildren()) {
        // These buttons have no picture to take a size from. Automatic sizing is switched off
        // first so that the 10 by 10 given next holds and there is an area to tap.
        static_cast<Button*>(child)->ignoreContentAdaptWithSize(false);
        child->setContentSize({10, 10});
        static_cast<Button*>(child)->setTouchEnabled(true);
    }
    // Only the second button is moved. The first stays at the origin, where its 10 by 10 area
    // cannot reach the tap at (50, 50), so the press must come from the button with the block.
    root->getChildren()[1]->setPosition(50, 50);
    scene->addChild(root);
    kit.runScene(scene);
    kit.tap({50, 50});
    kit.step();
    // The press is counted by the panel, although the layout's selector was `onAnything` and
    // another object resolved it: the waiting callback decides, not the name.
    EXPECT_EQ(owner->presses, 1);
}

} // namespace

namespace {

TEST_F(DesignerLoaders, APercentSizeWithoutAParentOfSomeSizeSetsNothing) {
    constexpr const char* layout = R"({"layout": 1, "root": {"type": "Widget",
      "properties": [{"name": "contentSize", "kind": "size", "value": [240, 80]},
                     {"name": "sizeType", "kind": "labeledInteger", "value": 1}],
      "children": [{"type": "Widget", "properties": [{"name": "positionType", "kind": "labeledInteger", "value": 1}]}]}})";
    // No resolver or owner is needed, as the layout has neither selectors nor members.
    stage::RefPtr<designer::DesignerReader> reader = designer::DesignerReader::create(library_.get());
    auto* root = dynamic_cast<stage::ui::Widget*>(reader->readNodeGraphFromText(layout, "Percent"));
    ASSERT_NE(root, nullptr);
    // The root asks for a percent size, but with no parent there is nothing to divide by. It keeps
    // its absolute type and the reading goes on instead of failing.
    EXPECT_EQ(root->getSizeType(), stage::ui::Widget::SizeType::Absolute);
    // The child asks for a percent position and gets it, since the root's 240 by 80 is already set
    // when the child is read.
    auto* child = static_cast<stage::ui::Widget*>(root->getChildren()[0]);
    EXPECT_EQ(child->getPositionType(), stage::ui::Widget::PositionType::Percent) << "its parent has a size";
    // The ignored property is reported in the log, which is how the author of a layout learns why
    // it had no effect.
    EXPECT_TRUE(kit.logContains("'sizeType' in percent without a parent"));
}

TEST_F(DesignerLoaders, AScrollViewOfTheFileHoldsItsChildrenInItsInnerContainer) {
    constexpr const char* layout = R"({"layout": 1, "root": {"type": "Widget",
      "properties": [{"name": "contentSize", "kind": "size", "value": [480, 320]}],
      "children": [{"type": "UIScrollView",
        "properties": [{"name": "contentSize", "kind": "size", "value": [200, 100]},
                       {"name": "touchEnabled", "kind": "check", "value": true}],
        "children": [{"type": "ButtonEx"}, {"type": "Text", "properties": [{"name": "string", "kind": "text", "value": "Row"}]}]}]}})";
    stage::RefPtr<designer::DesignerReader> reader = designer::DesignerReader::create(library_.get());
    stage::Node* root = reader->readNodeGraphFromText(layout, "Scrolling");
    ASSERT_NE(root, nullptr);
    // The root sees one child only: the button and the text belong to the scroll view and must not
    // land beside it.
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto* view = dynamic_cast<stage::ui::ScrollView*>(root->getChildren()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), stage::Size(200, 100));
    EXPECT_TRUE(view->isTouchEnabled()) << "the widget's properties are read";
    // The rows are looked up in the inner container, the part that moves when scrolling. They keep
    // the order of the layout, button first and text second.
    const std::vector<stage::Node*>& rows = view->getInnerContainer()->getChildren();
    ASSERT_EQ(rows.size(), 2u);
    // Nested children go through the same loader library, so a `ButtonEx` inside a scroll view
    // gets its full type too.
    EXPECT_NE(dynamic_cast<kx::detail::ButtonEx*>(rows[0]), nullptr);
    EXPECT_NE(dynamic_cast<stage::ui::Text*>(rows[1]), nullptr);
}

} // namespace
