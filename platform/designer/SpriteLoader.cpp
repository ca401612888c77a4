#include "platform/designer/SpriteLoader.h"

#include "platform/stage/gl/Sprite.h"

namespace designer {

SpriteLoader* SpriteLoader::loader() {
  auto* made = new SpriteLoader();
  made->autorelease();
  return made;
}

stage::Node* SpriteLoader::createNode(stage::Node*, DesignerReader*) { return stage::Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                               stage::SpriteFrame* value, DesignerReader* reader) {
  if (name != "spriteFrame") return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
  if (value) static_cast<stage::Sprite*>(node)->setSpriteFrame(value);
}

void SpriteLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                         DesignerReader* reader) {
  auto* sprite = static_cast<stage::Sprite*>(node);
  if (name == "flipX") return sprite->setFlippedX(value);
  if (name == "flipY") return sprite->setFlippedY(value);
  NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace designer
