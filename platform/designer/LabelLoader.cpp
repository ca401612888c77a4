/*
 * Makes labels for the reader and applies the properties that are a label's own. Each handler
 * compares the property's name, sets the value on the label and returns; other names go on to the
 * NodeLoader handler of the same kind. A property therefore has to arrive under the right kind:
 * "fontSize" is recognised only as a scaled float.
 */
#include "platform/designer/LabelLoader.h"

#include "platform/stage/gl/Label.h"

namespace designer {

LabelLoader* LabelLoader::loader() {
  auto* made = new LabelLoader();
  made->autorelease();
  return made;
}

stage::Node* LabelLoader::createNode(stage::Node*, DesignerReader*) { return stage::Label::create(); }

void LabelLoader::onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                                       const std::string& value, DesignerReader* reader) {
  // The cast is unchecked, here and in the other handlers, so `node` must be a label such as
  // createNode makes.
  if (name == "string") return static_cast<stage::Label*>(node)->setString(value);
  NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                          const std::string& value, DesignerReader* reader) {
  if (name == "fontName") return static_cast<stage::Label*>(node)->setFontName(value);
  NodeLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                             float value, DesignerReader* reader) {
  if (name == "fontSize") return static_cast<stage::Label*>(node)->setFontSize(value);
  NodeLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                         const stage::Color3B& value, DesignerReader* reader) {
  // The file's colour has three channels, so the label's alpha is fixed at 255: [255, 0, 0]
  // becomes opaque red.
  if (name == "fontColor") return static_cast<stage::Label*>(node)->setTextColor(stage::Color4B(value, 255));
  NodeLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                       const stage::Size& value, DesignerReader* reader) {
  if (name == "dimensions") return static_cast<stage::Label*>(node)->setDimensions(value.width, value.height);
  NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                                 int value, DesignerReader* reader) {
  auto* label = static_cast<stage::Label*>(node);
  // The range is tested before the cast, so no number outside 0..2 becomes an alignment. A value
  // of 2 is set, while 3 or -1 fails both tests and goes to NodeLoader like an unknown name.
  if (name == "horizontalAlignment" && value >= 0 && value <= 2) {
    return label->setHorizontalAlignment(static_cast<stage::TextHAlignment>(value));
  }
  if (name == "verticalAlignment" && value >= 0 && value <= 2) {
    return label->setVerticalAlignment(static_cast<stage::TextVAlignment>(value));
  }
  NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

}  // namespace designer
