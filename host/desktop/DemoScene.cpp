/*
 * Generates a sprite sheet, a particle effect and a click tone, loads them back through the engine
 * and builds a table scene from them. init runs the steps in order: writeAssets fills the writable
 * folder, the add methods create the nodes, then listenToInput and the scheduled animate drive
 * them. leader_, clipped_, counter_ and snapshot_ hand nodes from the build steps to later steps
 * and callbacks, which test them for null. time_ drives the motion, and taps_ feeds the counter,
 * the tone's pitch and the automatic first burst.
 */
#include "host/desktop/DemoScene.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Touch.h"
#include "platform/stage/audio/SimpleAudioEngine.h"
#include "platform/stage/gl/ClippingNode.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/ParticleSystemQuad.h"
#include "platform/stage/gl/RenderTexture.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace host {
namespace {

using stage::Color4B;
using stage::Vec2;

// writeAssets saves files under these names, and the loaders open them by bare name, which works
// only because the writable folder is on the search path.
constexpr const char* SheetPlist = "demo-sheet.plist";
constexpr const char* ClickSound = "demo-click.wav";
constexpr const char* Sparkle = "demo-sparkle.plist";
constexpr const char* PulseProgram = "demo_pulse";

struct Rgba {
  std::uint8_t r, g, b, a;
};

// The sheet (pixels, content scale 2): "card" 40 x 56 at (0, 0); "back", a 40 x 56 picture
// stored a quarter turn clockwise at (40, 0); "panel" 24 x 24 at (96, 0).
Rgba sheetPixel(int x, int y) {
  if (x < 40 && y < 56) {
    // A border two pixels wide surrounds the card; the pip is a 12 x 12 square centred on (20,
    // 28).
    const bool edge = x < 2 || y < 2 || x >= 38 || y >= 54;
    const bool pip = x >= 14 && x < 26 && y >= 22 && y < 34;
    if (edge) return {90, 80, 60, 255};
    return pip ? Rgba{200, 30, 40, 255} : Rgba{250, 244, 225, 255};
  }
  if (x >= 40 && x < 96 && y < 40) {
    // The turned back is 56 wide and 40 high in the sheet, so u runs from 0 to 55 and the border
    // test uses 54 and 38, the card's limits swapped.
    const int u = x - 40;
    const bool edge = u < 2 || y < 2 || u >= 54 || y >= 38;
    // Pixels with the same u + y share a colour, which gives diagonal stripes: three pixels light,
    // five dark, then again.
    const bool stripe = (u + y) % 8 < 3;
    if (edge) return {240, 240, 240, 255};
    return stripe ? Rgba{60, 90, 200, 255} : Rgba{30, 50, 140, 255};
  }
  if (x >= 96 && x < 120 && y < 24) {
    const int u = x - 96;
    // The six-pixel border is three units at content scale 2, which is what the inset of the
    // nine-slice in addPanelAndClip relies on.
    const bool edge = u < 6 || y < 6 || u >= 18 || y >= 18;
    return edge ? Rgba{120, 70, 30, 255} : Rgba{60, 35, 20, 220};
  }
  return {0, 0, 0, 0};
}

// The frames must agree with the areas sheetPixel paints. A rotated frame still gives its upright
// size, so "back" says 40 x 56 while it covers 56 x 40 pixels from (40, 0).
const char* const SheetText = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>card</key><dict><key>frame</key><string>{{0,0},{40,56}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{40,56}</string></dict>
<key>back</key><dict><key>frame</key><string>{{40,0},{40,56}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{40,56}</string></dict>
<key>panel</key><dict><key>frame</key><string>{{96,0},{24,24}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{24,24}</string></dict>
</dict>
<key>metadata</key><dict><key>textureFileName</key><string>demo-sheet.png</string></dict>
</dict></plist>
)";

// A short burst: particles are emitted for 0.25 seconds and live at most 0.6 + 0.2 seconds, so the
// last is gone after about 1.05 seconds. An angle of 90 with a variance of 180 sends them in every
// direction.
const char* const SparkleText = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>40</integer><key>duration</key><real>0.25</real>
<key>emitterType</key><integer>0</integer><key>particleLifespan</key><real>0.6</real>
<key>particleLifespanVariance</key><real>0.2</real><key>angle</key><real>90</real>
<key>angleVariance</key><real>180</real><key>speed</key><real>90</real><key>speedVariance</key><real>30</real>
<key>gravityy</key><real>-120</real><key>startParticleSize</key><real>6</real>
<key>finishParticleSize</key><real>1</real><key>startColorRed</key><real>1</real>
<key>startColorGreen</key><real>0.85</real><key>startColorBlue</key><real>0.3</real>
<key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>0</real>
<key>finishColorRed</key><real>1</real><key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>1</integer>
</dict></plist>
)";

// Only the projection matrix is applied here, so the positions must arrive with the node's own
// transform already worked in.
const char* const PulseVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_Position = u_PMatrix * a_position; v_color = a_color; v_texCoord = a_texCoord; }
)";

// The colour moves towards gold by half of u_pulse, so at 1 it is an even mix of the two; alpha is
// kept, and the card's outline does not change.
const char* const PulseFragment = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_pulse;
void main() {
  vec4 color = texture2D(u_texture, v_texCoord) * v_color;
  gl_FragColor = vec4(mix(color.rgb, vec3(1.0, 0.85, 0.2), 0.5 * u_pulse), color.a);
}
)";

void writeTone(const std::string& path) {
  // Integer division gives 1837 samples, about a twelfth of a second.
  const std::uint32_t rate = 22050, samples = rate / 12;
  std::ofstream out(path, std::ios::binary);
  // Writes the lowest bytes of the value as they lie in memory, which on a little-endian machine
  // is the byte order WAV uses.
  auto word = [&](std::uint32_t value, int bytes) { out.write(reinterpret_cast<const char*>(&value), bytes); };
  // The RIFF size counts what follows it: 36 bytes of header and two bytes a sample, here 36 +
  // 3674 = 3710.
  out.write("RIFF", 4), word(36 + samples * 2, 4), out.write("WAVEfmt ", 8);
  // The format block: its length of 16, PCM, one channel, the sample rate, the bytes per second,
  // two bytes per sample frame and 16 bits per sample.
  word(16, 4), word(1, 2), word(1, 2), word(rate, 4), word(rate * 2, 4), word(2, 2), word(16, 2);
  out.write("data", 4), word(samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // The volume falls in a straight line from full to nearly nothing, so the tone ends without a
    // click from a sudden cut.
    const double envelope = 1.0 - double(i) / samples;
    // The peak of 9000 stays well inside the 16-bit range. Going through int16_t first keeps the
    // two's-complement pattern of negative samples when the value is widened to word's unsigned
    // parameter.
    word(std::uint16_t(std::int16_t(9000 * envelope * std::sin(2 * 3.14159265 * 880 * i / rate))), 2);
  }
}

stage::Label* makeLabel(const std::string& text, float size, const Vec2& position) {
  stage::Label* label = stage::Label::createWithTTF(text, "DejaVuSans.ttf", size);
  label->setPosition(position);
  return label;
}

}  // namespace

// A failed init gives up the reference that new created and returns null. A scene that succeeds is
// autoreleased, so the caller must hand it to an owner that keeps it, as runWithScene does.
DemoScene* DemoScene::create() {
  auto* scene = new DemoScene();
  if (!scene->init()) {
    scene->release();
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool DemoScene::init() {
  if (!Scene::init()) return false;
  // Has to come first, since the cards, panel, snapshot and bursts all look up what it writes.
  // Likewise addCards must precede addPulse, which colours the leader_ it chooses.
  writeAssets();
  addTable();
  addCards();
  addTexts();
  addPanelAndClip();
  addSnapshot();
  addPulse();
  listenToInput();
  schedule([this](float dt) { animate(dt); }, "demo_animation");
  return true;
}

void DemoScene::writeAssets() const {
  stage::FileUtils* files = stage::FileUtils::getInstance();
  const std::string folder = files->getWritablePath();
  files->addSearchPath(folder);
  // Four bytes for each pixel of a 128 x 64 sheet; the painted areas end at x = 120 and y = 56,
  // and the rest stays transparent.
  std::vector<unsigned char> pixels(128 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      Rgba p = sheetPixel(x, y);
      // Rows follow each other without padding, so pixel (x, y) starts at byte (y * 128 + x) * 4;
      // (40, 1) starts at 672.
      unsigned char* out = &pixels[(size_t(y) * 128 + size_t(x)) * 4];
      out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = p.a;
    }
  stage::Image sheet;
  sheet.initWithRawData(pixels.data(), 128, 64);
  sheet.saveToFile(folder + "demo-sheet.png");
  files->writeStringToFile(SheetText, folder + SheetPlist);
  files->writeStringToFile(SparkleText, folder + Sparkle);
  writeTone(folder + ClickSound);
  // The plist names demo-sheet.png as its texture, so both files must be on disk before the frames
  // are loaded.
  stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SheetPlist);
  stage::SimpleAudioEngine::getInstance()->preloadEffect(ClickSound);
}

void DemoScene::addTable() {
  const stage::Size window = stage::Director::getInstance()->getWinSize();
  // The depths used across the scene run from the felt at -10 and the shade at -5, through cards
  // from 0 to 7, panel 10, strip 11, snapshot 15 and texts 20, to bursts at 30.
  addChild(stage::LayerColor::create(Color4B(20, 110, 60, 255), window.width, window.height), -10);
  stage::LayerColor* shade = stage::LayerColor::create(Color4B(0, 0, 0, 255), window.width, 40);
  shade->setOpacity(128);
  addChild(shade, -5);
}

// The built card faces and backs when the resources hold them, else the generated sheet's.
void DemoScene::addCards() {
  const stage::Size window = stage::Director::getInstance()->getWinSize();
  stage::SpriteFrameCache* frames = stage::SpriteFrameCache::getInstance();
  // The checks stop at the first that fails, so a missing or incomplete pack leaves built false
  // and the generated frames are used.
  const bool built = stage::FileUtils::getInstance()->isFileExist("pack-0.plist") &&
                     frames->addSpriteFramesWithFile("pack-0.plist") && frames->hasSpriteFrame("card-back-0.png");
  const char* const ranks[] = {"3", "5", "7", "9", "J", "K", "A", "2"};
  for (int i = 0; i < 8; ++i) {
    // The suit number cycles from 1 to 4 with the index: i = 0 gives big-icon-3-1.png and i = 5
    // gives big-icon-K-2.png.
    const std::string face = "big-icon-" + std::string(ranks[i]) + "-" + std::to_string(i % 4 + 1) + ".png";
    stage::Sprite* card =
        stage::Sprite::createWithSpriteFrameName(built && frames->hasSpriteFrame(face) ? face : "card");
    if (built) card->setScale(0.6f);
    // Fans the hand around card 4, which stands upright in the middle: card 0 lies 56 units left
    // at -24 degrees, card 7 lies 42 units right at 18 degrees.
    card->setPosition(window.width / 2 + float(i - 4) * 14.0f, 90);
    card->setRotation(float(i - 4) * 6.0f);
    addChild(card, i);
    // The upright card becomes the leader: addPulse gives it the pulsing program and a lifted
    // touch moves it.
    if (i == 4) leader_ = card;
  }
  for (int seat = 0; seat < 3; ++seat) {
    stage::Sprite* back =
        stage::Sprite::createWithSpriteFrameName(built ? "card-back-" + std::to_string(seat) + ".png" : "back");
    if (built) back->setScale(0.5f);
    // The seats lie at 45, 90 and 135 degrees on a flattened ellipse, so seat 0 is about 127 units
    // right of the centre, seat 1 straight above it and seat 2 about 127 units left.
    const float angle = 3.14159265f * (0.25f + 0.25f * float(seat));
    back->setPosition(window.width / 2 + std::cos(angle) * 180.0f, 150 + std::sin(angle) * 70.0f);
    addChild(back, 1);
  }
}

void DemoScene::addTexts() {
  const stage::Size window = stage::Director::getInstance()->getWinSize();
  stage::Label* title = makeLabel("Tiến lên miền Nam", 26, Vec2(window.width / 2, window.height - 24));
  title->enableOutline(Color4B(40, 20, 0, 255), 2);
  title->setTextColor(Color4B(255, 230, 120, 255));
  addChild(title, 20);
  stage::Label* score = makeLabel("Thắng ±10 điểm · Đôi heo!", 14, Vec2(window.width / 2, window.height - 52));
  score->enableShadow(Color4B(0, 0, 0, 200), stage::Size(2, -2), 2);
  addChild(score, 20);
  counter_ = makeLabel("Chạm: 0", 12, Vec2(60, 20));
  addChild(counter_, 20);
}

void DemoScene::addPanelAndClip() {
  const stage::Size window = stage::Director::getInstance()->getWinSize();
  // The inset is in design units: the 12-unit frame splits into corners of 3 and a middle of 6, so
  // the painted border keeps its thickness when the panel is stretched to 220 x 34.
  stage::Scale9Sprite* panel = stage::Scale9Sprite::createWithSpriteFrameName("panel", stage::Rect(3, 3, 6, 6));
  panel->setContentSize(stage::Size(220, 34));
  panel->setPosition(window.width / 2, 20);
  addChild(panel, 10);

  // A plain 200 x 26 rectangle serves as the clip's stencil, and its size bounds where the running
  // text shows.
  stage::LayerColor* window2 = stage::LayerColor::create(Color4B(255, 255, 255, 255), 200, 26);
  stage::ClippingNode* clip = stage::ClippingNode::create(window2);
  clip->setPosition(window.width / 2 - 100, 7);
  addChild(clip, 11);
  stage::Label* marquee =
      stage::Label::createWithTTF("Chào mừng bạn đến bàn chơi — chúc may mắn!", "DejaVuSans.ttf", 13);
  // With the anchor at the lower left, the x position is the text's left edge, which the wrap test
  // in animate depends on.
  marquee->setAnchorPoint(Vec2(0, 0));
  // Starts at the right edge of the 200-unit strip, so the text runs in from outside it.
  marquee->setPosition(200, 5);
  clip->addChild(marquee);
  clipped_ = marquee;
}

void DemoScene::addSnapshot() {
  snapshot_ = stage::RenderTexture::create(64, 44);
  if (snapshot_ == nullptr) return;
  stage::Sprite* card = stage::Sprite::createWithSpriteFrameName("card");
  card->setPosition(32, 22);
  card->setRotation(90);
  stage::Label* caption = stage::Label::createWithTTF("Ảnh", "DejaVuSans.ttf", 10);
  caption->setPosition(32, 22);
  // The card and caption are never added to the scene. They are drawn once between beginWithClear
  // and end, the card first so that the caption lies on top, and only the resulting picture is
  // kept.
  snapshot_->beginWithClear(0.1f, 0.1f, 0.1f, 0.8f);
  if (stage::Renderer* renderer = stage::Director::getInstance()->getRenderer()) {
    card->visit(*renderer, stage::Mat4::identity(), 0);
    caption->visit(*renderer, stage::Mat4::identity(), 0);
  }
  snapshot_->end();
  const stage::Size window = stage::Director::getInstance()->getWinSize();
  snapshot_->setPosition(window.width - 74, window.height - 64);
  addChild(snapshot_, 15);
}

void DemoScene::addPulse() {
  stage::GLProgramCache* programs = stage::GLProgramCache::getInstance();
  stage::GLProgram* program = programs->getGLProgram(PulseProgram);
  // The compiled program is cached under its name, so a later scene reuses it. If it cannot be
  // built the scene goes on with its plain leader card.
  if (program == nullptr) {
    program = stage::GLProgram::createWithByteArrays(PulseVertex, PulseFragment);
    if (program == nullptr) return;
    programs->addGLProgram(program, PulseProgram);
  }
  stage::GLProgramState* state = stage::GLProgramState::create(program);
  state->setUniformCallback("u_pulse", [this](stage::GLProgram* p, const stage::GLProgramState::Uniform* uniform) {
    // Shifts the sine from -1..1 into 0..1, the range the shader's mix expects; one pulse takes 2
    // * pi / 4, about 1.57 seconds.
    p->setUniformLocationWith1f(uniform->location, 0.5f + 0.5f * std::sin(time_ * 4.0f));
  });
  if (leader_ != nullptr) leader_->setGLProgramState(state);
}

void DemoScene::listenToInput() {
  auto* touches = stage::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](stage::Touch* touch, stage::Event*) {
    burstAt(touch->getLocation());
    // Claims the touch, so that its end is also delivered to onTouchEnded.
    return true;
  };
  touches->onTouchEnded = [this](stage::Touch* touch, stage::Event*) {
    if (leader_ != nullptr) leader_->setPosition(touch->getLocation());
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = stage::EventListenerKeyboard::create();
  keys->onKeyReleased = [](stage::EventKeyboard::KeyCode code, stage::Event*) {
    if (code == stage::EventKeyboard::KeyCode::Back) stage::Director::getInstance()->end();
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void DemoScene::burstAt(const Vec2& point) {
  // Counting first also turns off the automatic burst in animate, which fires only while taps_ is
  // 0.
  ++taps_;
  if (counter_ != nullptr) counter_->setString("Chạm: " + std::to_string(taps_));
  // The pitch cycles through five steps so that taps in a row sound different: the first plays at
  // 0.9, the fourth at 1.2 and the fifth at 0.8.
  stage::SimpleAudioEngine::getInstance()->playEffect(ClickSound, false, 0.8f + 0.1f * float(taps_ % 5), 0, 1);
  if (stage::ParticleSystemQuad* burst = stage::ParticleSystemQuad::create(Sparkle)) {
    // Lets the finished burst leave the scene by itself, so repeated taps do not pile up nodes.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(point);
    addChild(burst, 30);
  }
}

void DemoScene::animate(float dt) {
  time_ += dt;
  if (clipped_ != nullptr) {
    // Scaling by dt keeps the speed at 40 units a second whatever the frame rate.
    float x = clipped_->getPositionX() - 40.0f * dt;
    // Wraps only when the whole text has left on the left side: a text 260 units wide returns to
    // 200 after x passes -260, a run of about 11.5 seconds.
    if (x < -clipped_->getContentSize().width) x = 200;
    clipped_->setPositionX(x);
  }
  if (snapshot_ != nullptr) snapshot_->setRotation(4.0f * std::sin(time_));
  // The first tap of a run without a mouse: a burst in the middle after one second.
  if (taps_ == 0 && time_ >= 1.0f) burstAt(Vec2(240, 200));
}

}  // namespace host
