#include "platform/designer/NodeLoader.h"

#include "platform/designer/AnimationManager.h"
#include "platform/designer/DesignerReader.h"
#include "platform/stage/Node.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace designer {

NodeLoader* NodeLoader::loader() {
  auto* made = new NodeLoader();
  made->autorelease();
  return made;
}

stage::Node* NodeLoader::createNode(stage::Node*, DesignerReader*) { return stage::Node::create(); }

stage::SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(stage::Node*, stage::Node*, DesignerReader* reader,
                                                         const std::string& propertyName) {
  const std::string sheet = reader->readCachedString();
  const std::string file = reader->readCachedString();
  if (file.empty()) return nullptr;
  return spriteFrameFor(reader, sheet, file, propertyName);
}

stage::SpriteFrame* NodeLoader::spriteFrameFor(DesignerReader* reader, const std::string& sheet,
                                               const std::string& file, const std::string& propertyName) {
  stage::SpriteFrame* frame = nullptr;
  if (!sheet.empty()) {
    const std::string sheetPath = reader->getRootPath() + sheet;
    if (reader->getLoadedSpriteSheets().insert(sheetPath).second) {
      stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath);
    }
    frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
  } else {
    stage::Texture2D* texture = stage::TextureCache::getInstance()->addImage(reader->getRootPath() + file);
    if (texture) {
      frame = stage::SpriteFrame::createWithTexture(texture, stage::Rect(stage::Vec2(), texture->getContentSize()));
    }
  }
  if (!frame) {
    reader->reportError("no sprite frame '" + file + "'" + (sheet.empty() ? "" : " in sheet '" + sheet + "'"));
    return nullptr;
  }
  if (reader->isPropertyAnimated()) reader->getAnimationManager()->setBaseValue(frame, propertyName);
  return frame;
}

void NodeLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node*, const std::string& name, bool value,
                                       DesignerReader* reader) {
  if (name == "visible") return node->setVisible(value);
  if (name == "cascadeColorEnabled") return node->setCascadeColorEnabled(value);
  if (name == "cascadeOpacityEnabled") return node->setCascadeOpacityEnabled(value);
  reportUnhandled(reader, PropertyKind::Check, name);
}

void NodeLoader::onHandlePropTypeByte(stage::Node* node, stage::Node*, const std::string& name, std::uint8_t value,
                                      DesignerReader* reader) {
  if (name == "opacity") return node->setOpacity(value);
  reportUnhandled(reader, PropertyKind::Byte, name);
}

void NodeLoader::onHandlePropTypeInteger(stage::Node* node, stage::Node*, const std::string& name, int value,
                                         DesignerReader* reader) {
  if (name == "tag") return node->setTag(value);
  reportUnhandled(reader, PropertyKind::Integer, name);
}

void NodeLoader::onHandlePropTypeIntegerLabeled(stage::Node*, stage::Node*, const std::string& name, int,
                                                DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::IntegerLabeled, name);
}

void NodeLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node*, const std::string& name, float value,
                                       DesignerReader* reader) {
  if (name == "rotation") return node->setRotation(value);
  reportUnhandled(reader, PropertyKind::Float, name);
}

void NodeLoader::onHandlePropTypeFloatScale(stage::Node*, stage::Node*, const std::string& name, float,
                                            DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::FloatScale, name);
}

void NodeLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node*, const std::string& name,
                                        const stage::Color3B& value, DesignerReader* reader) {
  if (name == "color") return node->setColor(value);
  reportUnhandled(reader, PropertyKind::Color3, name);
}

void NodeLoader::onHandlePropTypePoint(stage::Node* node, stage::Node*, const std::string& name,
                                       const stage::Vec2& value, DesignerReader* reader) {
  if (name == "position") return node->setPosition(value);
  if (name == "anchorPoint") return node->setAnchorPoint(value);
  if (name == "scale") return node->setScale(value.x, value.y);
  reportUnhandled(reader, PropertyKind::Point, name);
}

void NodeLoader::onHandlePropTypeSize(stage::Node* node, stage::Node*, const std::string& name,
                                      const stage::Size& value, DesignerReader* reader) {
  if (name == "contentSize") return node->setContentSize(value);
  reportUnhandled(reader, PropertyKind::Size, name);
}

void NodeLoader::onHandlePropTypeString(stage::Node* node, stage::Node*, const std::string& name,
                                        const std::string& value, DesignerReader* reader) {
  if (name == "name") return node->setName(value);
  reportUnhandled(reader, PropertyKind::String, name);
}

void NodeLoader::onHandlePropTypeText(stage::Node*, stage::Node*, const std::string& name, const std::string&,
                                      DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::Text, name);
}

void NodeLoader::onHandlePropTypeFontTTF(stage::Node*, stage::Node*, const std::string& name, const std::string&,
                                         DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::FontTTF, name);
}

void NodeLoader::onHandlePropTypeSpriteFrame(stage::Node*, stage::Node*, const std::string& name,
                                             stage::SpriteFrame*, DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::SpriteFrame, name);
}

void NodeLoader::onHandlePropTypeBlock(stage::Node*, stage::Node*, const std::string& name, BlockData*,
                                       DesignerReader* reader) {
  reportUnhandled(reader, PropertyKind::Block, name);
}

void NodeLoader::reportUnhandled(DesignerReader* reader, PropertyKind kind, const std::string& name) const {
  reader->reportError(std::string("property '") + name + "' of kind " + propertyKindName(kind) +
                      " is not one this node takes");
}

}  // namespace designer
