#pragma once

#include <functional>
#include <string>

namespace stage {
class Ref;
}

namespace designer {

// The kinds of value a designer property can hold; each reaches its own handler of the loader.
enum class PropertyKind {
  Check,            // true or false
  Byte,             // 0..255
  Integer,
  IntegerLabeled,   // an integer chosen from a labelled list (an enumeration)
  Float,
  FloatScale,       // a float multiplied by the reader's resolution scale
  Color3,           // [r, g, b], 0..255 each
  Point,            // [x, y]
  Size,             // [width, height]
  String,
  Text,             // a text shown to the player
  FontTTF,          // a font name
  SpriteFrame,      // {"sheet": "...", "file": "..."}; without a sheet the file is a whole picture
  Block,            // {"selector": "onPlayButtonPressed", "target": "root" | "owner"}
};

// The kind's name as it is written in a designer file ("check", "scaledFloat", ...); null for none.
const char* propertyKindName(PropertyKind kind);
bool propertyKindFromName(const std::string& name, PropertyKind& kind);

// A handler bound by a selector resolver: a button press, with the sender.
using MenuHandler = std::function<void(stage::Ref* sender)>;
// A handler of a control event, with the sender and the event's number.
using ControlHandler = std::function<void(stage::Ref* sender, int event)>;

// What a resolved "block" property hands to its loader.
struct BlockData {
  MenuHandler handler;
  stage::Ref* target = nullptr;
};

}  // namespace designer
