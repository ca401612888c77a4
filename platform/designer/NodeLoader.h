#pragma once

#include <cstdint>
#include <string>

#include "platform/designer/DesignerTypes.h"
#include "platform/stage/Color3B.h"
#include "platform/stage/Ref.h"
#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {
class Node;
class SpriteFrame;
}  // namespace stage

namespace designer {

class DesignerReader;

// Creates the nodes of one designer type and applies their properties. The reader hands every
// property to the handler of its kind, in file order; a handler that does not know the name passes
// it to its base class, and this base class handles what every node has (position, size, anchor,
// scale, rotation, visibility, tag, name, colour, opacity) and reports anything else.
// One loader serves every node of its type in a reading.
class NodeLoader : public stage::Ref {
 public:
  static NodeLoader* loader();

  // Creates the node and applies nothing yet; null when it cannot be made.
  virtual stage::Node* createNode(stage::Node* parent, DesignerReader* reader);

  // Turns a sprite-frame property (two cached strings of the reader: the sheet, then the file)
  // into a frame: from a sheet loaded once per reading, or a whole picture. Null when the file is
  // empty or the picture is missing.
  virtual stage::SpriteFrame* parsePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, DesignerReader* reader,
                                                       const std::string& propertyName);

  virtual void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                                     DesignerReader* reader);
  virtual void onHandlePropTypeByte(stage::Node* node, stage::Node* parent, const std::string& name,
                                    std::uint8_t value, DesignerReader* reader);
  virtual void onHandlePropTypeInteger(stage::Node* node, stage::Node* parent, const std::string& name, int value,
                                       DesignerReader* reader);
  virtual void onHandlePropTypeIntegerLabeled(stage::Node* node, stage::Node* parent, const std::string& name,
                                              int value, DesignerReader* reader);
  virtual void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                     DesignerReader* reader);
  virtual void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                          float value, DesignerReader* reader);
  virtual void onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                      const stage::Color3B& value, DesignerReader* reader);
  virtual void onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                                     const stage::Vec2& value, DesignerReader* reader);
  virtual void onHandlePropTypeSize(stage::Node* node, stage::Node* parent, const std::string& name,
                                    const stage::Size& value, DesignerReader* reader);
  virtual void onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                      const std::string& value, DesignerReader* reader);
  virtual void onHandlePropTypeText(stage::Node* node, stage::Node* parent, const std::string& name,
                                    const std::string& value, DesignerReader* reader);
  virtual void onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                       const std::string& value, DesignerReader* reader);
  virtual void onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                           stage::SpriteFrame* value, DesignerReader* reader);
  // `data` is null when no resolver knew the selector.
  virtual void onHandlePropTypeBlock(stage::Node* node, stage::Node* parent, const std::string& name,
                                     BlockData* data, DesignerReader* reader);

 protected:
  NodeLoader() = default;
  // One log line: the property is not one this node's loader knows.
  void reportUnhandled(DesignerReader* reader, PropertyKind kind, const std::string& name) const;
  // The frame that a sprite-frame property names (a file that is not empty): from the sheet, loaded
  // once per reading, or the whole picture under the reader's root when no sheet is named. Null,
  // with an error reported, when there is none; an animated property's frame becomes its base value.
  static stage::SpriteFrame* spriteFrameFor(DesignerReader* reader, const std::string& sheet, const std::string& file,
                                            const std::string& propertyName);
};

}  // namespace designer
