#include "platform/designer/Scale9SpriteLoader.h"

#include "platform/stage/gl/Scale9Sprite.h"

namespace designer {

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
  auto* made = new Scale9SpriteLoader();
  made->autorelease();
  return made;
}

stage::Node* Scale9SpriteLoader::createNode(stage::Node*, DesignerReader*) { return stage::Scale9Sprite::create(); }

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                                     stage::SpriteFrame* value, DesignerReader* reader) {
  if (name != "spriteFrame") return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
  if (value) static_cast<stage::Scale9Sprite*>(node)->setSpriteFrame(value);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name,
                                               float value, DesignerReader* reader) {
  auto* sprite = static_cast<stage::Scale9Sprite*>(node);
  if (name == "insetLeft") return sprite->setInsetLeft(value);
  if (name == "insetTop") return sprite->setInsetTop(value);
  if (name == "insetRight") return sprite->setInsetRight(value);
  if (name == "insetBottom") return sprite->setInsetBottom(value);
  NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                              const stage::Size& value, DesignerReader* reader) {
  if (name == "preferredSize") return static_cast<stage::Scale9Sprite*>(node)->setPreferredSize(value);
  NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                                               bool value, DesignerReader* reader) {
  if (name == "scale9Enabled") return static_cast<stage::Scale9Sprite*>(node)->setScale9Enabled(value);
  NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace designer
