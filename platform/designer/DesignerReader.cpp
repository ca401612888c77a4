/*
 * Builds a tree of engine nodes from a JSON designer file. The loader registered for a node's type
 * creates it; then come its properties, its member name, its custom properties and its children,
 * and last a notice that it is loaded. A node with a "file" key is read from another file, with
 * the naming node's additions applied on top. readings_ holds the name, root and node path of the
 * files being read, and current_ picks the entry that errors and targets refer to. Errors are
 * logged and reading goes on where it can.
 */
#include "platform/designer/DesignerReader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/Scene.h"

namespace designer {
namespace {

using json = nlohmann::json;

// withExtension relies on this being five characters long.
constexpr const char* kExtension = ".json";
constexpr int kFormatVersion = 1;

// The member of an object without copying it; null when the value is no object or lacks the key.
const json& field(const json& object, const char* key) {
  // One shared null lets callers chain lookups and test the result without asking first whether
  // the key exists. A key that holds JSON null looks the same as a missing one.
  static const json none;
  if (!object.is_object()) return none;
  const auto found = object.find(key);
  return found == object.end() ? none : *found;
}

bool isIntegerIn(const json& value, long long low, long long high) {
  // A value written as 5.0 is refused although it is whole, because the JSON library keeps it as a
  // floating-point number.
  if (!value.is_number_integer()) return false;
  const long long number = value.get<long long>();
  return number >= low && number <= high;
}

bool isNumberPair(const json& value) {
  return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

bool isColour(const json& value) {
  if (!value.is_array() || value.size() != 3) return false;
  for (const json& channel : value) {
    if (!isIntegerIn(channel, 0, 255)) return false;
  }
  return true;
}

// Whether the value has the shape its kind needs.
bool fitsKind(PropertyKind kind, const json& value) {
  switch (kind) {
    case PropertyKind::Check:
      return value.is_boolean();
    case PropertyKind::Byte:
      return isIntegerIn(value, 0, 255);
    case PropertyKind::Integer:
    case PropertyKind::IntegerLabeled:
      return isIntegerIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case PropertyKind::Float:
    case PropertyKind::FloatScale:
      return value.is_number();
    case PropertyKind::Color3:
      return isColour(value);
    case PropertyKind::Point:
    case PropertyKind::Size:
      return isNumberPair(value);
    case PropertyKind::String:
    case PropertyKind::Text:
    case PropertyKind::FontTTF:
      return value.is_string();
    case PropertyKind::SpriteFrame:
      // The sheet may be missing or null; dispatchProperty then hands on an empty sheet name.
      return field(value, "file").is_string() && (field(value, "sheet").is_null() || field(value, "sheet").is_string());
    case PropertyKind::Block:
      return field(value, "selector").is_string() &&
             (field(value, "target").is_null() || field(value, "target").is_string());
  }
  return false;
}

stage::Value toValue(const json& value) {
  if (value.is_boolean()) return stage::Value(value.get<bool>());
  // Integers must be tested before is_number, which is true for them too; otherwise 3 would turn
  // into a double.
  if (value.is_number_integer()) return stage::Value(value.get<int>());
  if (value.is_number()) return stage::Value(value.get<double>());
  if (value.is_string()) return stage::Value(value.get<std::string>());
  return stage::Value();
}

std::string withExtension(const std::string& fileName) {
  // "menu" becomes "menu.json" and "menu.json" stays as it is. A bare ".json" has no name before
  // the extension and becomes ".json.json".
  const bool hasExtension = fileName.size() > 5 && fileName.compare(fileName.size() - 5, 5, kExtension) == 0;
  return hasExtension ? fileName : fileName + kExtension;
}

}  // namespace

// Counts one level of node nesting while a node is read.
class DesignerReader::DepthScope {
 public:
  explicit DepthScope(unsigned& depth) : depth_(depth) { ++depth_; }
  // Runs on every way out of the node, early returns and exceptions included, so the count cannot
  // drift.
  ~DepthScope() { --depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  unsigned& depth_;
};

// Switches the reading that errors, members and handlers refer to, and back at the end.
class DesignerReader::ReadingScope {
 public:
  // Remembers the previous index, so scopes can nest: additions from an outer file are read in a
  // scope inside the sub-file's own scope.
  ReadingScope(DesignerReader& reader, size_t index) : reader_(reader), previous_(reader.current_) {
    reader_.current_ = index;
  }
  ~ReadingScope() { reader_.current_ = previous_; }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;

 private:
  DesignerReader& reader_;
  size_t previous_;
};

DesignerReader* DesignerReader::create(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                                       SelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener) {
  auto* reader = new DesignerReader();
  // Only the library is replaced when null. The two assigning and resolving helpers and the
  // listener may stay null and are tested before each use.
  reader->library_ = library ? library : NodeLoaderLibrary::create();
  reader->memberAssigner_ = memberAssigner;
  reader->selectorResolver_ = selectorResolver;
  reader->nodeLoaderListener_ = nodeLoaderListener;
  reader->animationManager_ = AnimationManager::create();
  // One entry exists from the start, so that code asking for the current reading finds one before
  // the first file is read.
  reader->readings_.resize(1);
  reader->autorelease();
  return reader;
}

stage::Node* DesignerReader::readNodeGraphFromFile(const std::string& fileName, stage::Ref* owner) {
  return readNodeGraphFromFile(fileName, owner, stage::Director::getInstance()->getWinSize());
}

stage::Node* DesignerReader::readNodeGraphFromFile(const std::string& fileName, stage::Ref* owner,
                                                   const stage::Size& parentSize) {
  const std::string file = withExtension(fileName);
  auto* files = stage::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(file);
  parentSize_ = parentSize;
  if (path.empty() || !files->isFileExist(path)) {
    // Replaces what an earlier read left behind, so the error names this file and not the last
    // one.
    readings_.assign(1, Reading{file, nullptr, {}});
    current_ = 0;
    reportError("no such designer file");
    return nullptr;
  }
  return readText(files->getStringFromFile(path), file, owner);
}

stage::Node* DesignerReader::readNodeGraphFromText(const std::string& text, const std::string& fileName,
                                                   stage::Ref* owner) {
  return readText(text, fileName, owner);
}

stage::Node* DesignerReader::readText(const std::string& text, const std::string& fileName, stage::Ref* owner) {
  readings_.assign(1, Reading{fileName, nullptr, {}});
  current_ = 0;
  owner_ = owner;
  // The last argument turns exceptions off: bad text gives a discarded value, which is tested
  // below.
  const json document = json::parse(text, nullptr, false);
  stage::Node* root = nullptr;
  if (document.is_discarded()) {
    reportError("the file is not JSON");
  } else if (const json* description = rootOf(document, "the file")) {
    root = readNode(*description, nullptr);
  }
  // The owner and the root are borrowed for the length of one read. Clearing them keeps later
  // lookups from reaching objects that may be gone by then.
  owner_ = nullptr;
  readings_.front().root = nullptr;
  return root;
}

stage::Scene* DesignerReader::createSceneWithNodeGraphFromFile(const std::string& fileName, stage::Ref* owner) {
  stage::Node* node = readNodeGraphFromFile(fileName, owner);
  // Without a node no scene is made, so the caller has a single null to test for both.
  if (!node) return nullptr;
  stage::Scene* scene = stage::Scene::create();
  scene->addChild(node);
  return scene;
}

// Hands out the strings stored for the current property, oldest first, and an empty one when none
// are left. For a sprite frame that is the sheet first, then the file.
std::string DesignerReader::readCachedString() {
  if (cachedStrings_.empty()) return {};
  std::string next = std::move(cachedStrings_.front());
  cachedStrings_.pop_front();
  return next;
}

void DesignerReader::reportError(const std::string& message) const {
  std::string where;
  // Names the chain of files down to the current one, then the node path inside that one. An error
  // at a Label under a Node in hud.json, read from main.json, starts with "main.json > hud.json:
  // Node > Label".
  for (size_t i = 0; i <= current_ && i < readings_.size(); ++i) {
    where += (i == 0 ? "" : " > ") + readings_[i].fileName;
  }
  const std::vector<std::string>& path = reading().path;
  for (size_t i = 0; i < path.size(); ++i) where += (i == 0 ? ": " : " > ") + path[i];
  stage::Log::write(stage::Log::Error, LogTag, where + ": " + message);
}

const json* DesignerReader::rootOf(const json& document, const std::string& what) {
  if (!document.is_object() || !document.contains("root")) {
    reportError(what + " has no root node");
    return nullptr;
  }
  const json& version = field(document, "layout");
  // Low and high bound are the same, so exactly this version passes; a missing "layout" is refused
  // as well.
  if (!isIntegerIn(version, kFormatVersion, kFormatVersion)) {
    reportError(what + " is not a designer layout of version " + std::to_string(kFormatVersion));
    return nullptr;
  }
  // Points into the caller's document, which must outlive every use of the result.
  return &document["root"];
}

stage::Node* DesignerReader::readNode(const json& description, stage::Node* parent) {
  // The "file" key decides even when a "type" stands beside it; the type then only checks the
  // sub-file's root.
  if (description.is_object() && description.contains("file")) return readSubFile(description, parent);
  return readNodeWith(description, parent, nullptr, current_);
}

// Reads one node and everything below it. For the root of a sub-file, outer is the description
// that named the file and outerReading the index of that description's reading; for other nodes
// outer is null and the index goes unused.
stage::Node* DesignerReader::readNodeWith(const json& description, stage::Node* parent, const json* outer,
                                          size_t outerReading) {
  if (!field(description, "type").is_string()) {
    reportError("a node without a type");
    return nullptr;
  }
  // Bounds the recursion. Nodes of sub-files count on from the level of the node that named them,
  // so splitting a layout over files does not get round the limit.
  if (depth_ == MaxDepth) {
    reportError("nodes nested deeper than " + std::to_string(MaxDepth) + " levels");
    return nullptr;
  }
  const DepthScope deeper(depth_);
  const std::string type = description["type"].get<std::string>();
  std::vector<std::string>& path = reading().path;
  path.push_back(type);
  NodeLoader* loader = library_->getNodeLoader(type);
  stage::Node* node = loader ? loader->createNode(parent, this) : nullptr;
  if (!node) {
    reportError(loader ? "its loader made no node" : "unknown type '" + type + "'");
    path.pop_back();
    return nullptr;
  }
  // Holds the node while loaders and assigners run, since no parent owns it until the caller adds
  // it.
  stage::RefPtr<stage::Node> keep(node);
  // The first node made in a reading is its root. It is set before the properties are read, so a
  // handler or member on the root itself already finds its target.
  if (!reading().root) reading().root = node;
  const size_t own = current_;
  // What the naming file adds is read as part of that file: its errors, members and handlers
  // are that file's.
  auto fromOuter = [&](auto&& step) {
    if (!outer) return;
    ReadingScope scope(*this, outerReading);
    step(*outer);
  };
  readProperties(description, node, parent, loader);
  // The sub-file's own values go first and the naming file's second, so for a property set by both
  // the naming file has the last word.
  fromOuter([&](const json& added) { readProperties(added, node, parent, loader); });
  assignMember(description, node);
  fromOuter([&](const json& added) { assignMember(added, node); });
  assignCustomProperties(description, node);
  fromOuter([&](const json& added) { assignCustomProperties(added, node); });
  readChildren(description, node);
  fromOuter([&](const json& added) { readChildren(added, node); });
  // Comes after the children, so the listener finds the subtree in place; the node itself has not
  // yet been added to its parent.
  notifyLoaded(node, loader);
  readings_[own].path.pop_back();
  return node;
}

stage::Node* DesignerReader::readSubFile(const json& description, stage::Node* parent) {
  const json& fileValue = description["file"];
  const std::string label = fileValue.is_string() ? fileValue.get<std::string>() : std::string("file");
  std::vector<std::string>& path = reading().path;
  path.push_back(label);
  stage::Node* node = nullptr;
  // Declared out here because root points into it until the node has been read.
  json document;
  const std::string file = fileValue.is_string() ? withExtension(label) : std::string();
  const json* root = nullptr;
  if (file.empty()) {
    reportError("'file' does not name a designer file");
  } else if (loadSubFile(file, document)) {
    root = rootOf(document, "the sub-file '" + file + "'");
  }
  const bool typed = description.contains("type");
  // A type beside "file" is a demand on the sub-file: asking for "Button" when its root is a
  // "Node" is an error and yields no node.
  if (root && typed && field(*root, "type") != description["type"]) {
    reportError("the sub-file '" + file + "' has no root of type " + description["type"].dump());
    root = nullptr;
  }
  if (root) {
    const size_t outerReading = current_;
    readings_.resize(outerReading + 1);
    readings_.push_back(Reading{file, nullptr, {}});
    {
      ReadingScope scope(*this, outerReading + 1);
      node = readNodeWith(*root, parent, &description, outerReading);
    }
    readings_.pop_back();
  }
  readings_[current_].path.pop_back();
  return node;
}

bool DesignerReader::loadSubFile(const std::string& file, json& document) {
  // Looks only along the chain of files that led here. If a.json names b.json and b.json names
  // a.json, the second a.json is refused, while naming the same sub-file twice side by side is
  // fine.
  for (size_t i = 0; i <= current_; ++i) {
    if (withExtension(readings_[i].fileName) == file) {
      reportError("the sub-file '" + file + "' reads itself again");
      return false;
    }
  }
  auto* files = stage::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(file);
  if (path.empty() || !files->isFileExist(path)) {
    reportError("no such sub-file '" + file + "'");
    return false;
  }
  document = json::parse(files->getStringFromFile(path), nullptr, false);
  if (document.is_discarded()) {
    reportError("the sub-file '" + file + "' is not JSON");
    return false;
  }
  return true;
}

void DesignerReader::readProperties(const json& description, stage::Node* node, stage::Node* parent,
                                    NodeLoader* loader) {
  const json& properties = field(description, "properties");
  if (properties.is_null()) return;
  if (!properties.is_array()) return reportError("'properties' is not a list");
  for (const json& property : properties) readProperty(property, node, parent, loader);
}

void DesignerReader::readProperty(const json& property, stage::Node* node, stage::Node* parent,
                                  NodeLoader* loader) {
  if (!field(property, "name").is_string() || !field(property, "kind").is_string() || !property.contains("value")) {
    return reportError("a property needs a name, a kind and a value");
  }
  const std::string name = property["name"].get<std::string>();
  const std::string kindName = property["kind"].get<std::string>();
  PropertyKind kind;
  if (!propertyKindFromName(kindName, kind)) {
    return reportError("property '" + name + "' has the unknown kind '" + kindName + "'");
  }
  const json& value = property["value"];
  // Checked before dispatch, whose conversions take the shape for granted: reading a string as a
  // number there would throw.
  if (!fitsKind(kind, value)) {
    return reportError("property '" + name + "' holds no value of kind " + kindName);
  }
  const json& animated = field(property, "animated");
  if (!animated.is_null() && !animated.is_boolean()) {
    return reportError("property '" + name + "' has an 'animated' that is not true or false");
  }
  // Holds only while this one property is dispatched, so a loader can ask about it from inside its
  // handler; it is reset right after.
  propertyAnimated_ = animated.is_boolean() && animated.get<bool>();
  dispatchProperty(kind, name, value, node, parent, loader);
  propertyAnimated_ = false;
  // Drops strings the loader did not take; otherwise the next reader of cached strings would get
  // leftovers.
  cachedStrings_.clear();
}

void DesignerReader::dispatchProperty(PropertyKind kind, const std::string& name, const json& value,
                                      stage::Node* node, stage::Node* parent, NodeLoader* loader) {
  switch (kind) {
    case PropertyKind::Check:
      return loader->onHandlePropTypeCheck(node, parent, name, value.get<bool>(), this);
    case PropertyKind::Byte:
      return loader->onHandlePropTypeByte(node, parent, name, value.get<std::uint8_t>(), this);
    case PropertyKind::Integer:
      return loader->onHandlePropTypeInteger(node, parent, name, value.get<int>(), this);
    case PropertyKind::IntegerLabeled:
      return loader->onHandlePropTypeIntegerLabeled(node, parent, name, value.get<int>(), this);
    case PropertyKind::Float:
      return loader->onHandlePropTypeFloat(node, parent, name, value.get<float>(), this);
    case PropertyKind::FloatScale:
      // This is the one kind that is multiplied by the resolution scale: 12 at scale 2 reaches the
      // loader as 24.
      return loader->onHandlePropTypeFloatScale(node, parent, name, value.get<float>() * resolutionScale_, this);
    case PropertyKind::Color3: {
      const stage::Color3B colour{value[0].get<std::uint8_t>(), value[1].get<std::uint8_t>(),
                                  value[2].get<std::uint8_t>()};
      return loader->onHandlePropTypeColor3(node, parent, name, colour, this);
    }
    case PropertyKind::Point:
      return loader->onHandlePropTypePoint(node, parent, name, stage::Vec2(value[0].get<float>(), value[1].get<float>()),
                                           this);
    case PropertyKind::Size:
      return loader->onHandlePropTypeSize(node, parent, name, stage::Size(value[0].get<float>(), value[1].get<float>()),
                                          this);
    case PropertyKind::String:
      return loader->onHandlePropTypeString(node, parent, name, value.get<std::string>(), this);
    case PropertyKind::Text:
      return loader->onHandlePropTypeText(node, parent, name, value.get<std::string>(), this);
    case PropertyKind::FontTTF:
      return loader->onHandlePropTypeFontTTF(node, parent, name, value.get<std::string>(), this);
    case PropertyKind::SpriteFrame: {
      const json& sheet = field(value, "sheet");
      // The order matters, because readCachedString returns the front string first.
      cachedStrings_ = {sheet.is_string() ? sheet.get<std::string>() : std::string(), value["file"].get<std::string>()};
      stage::SpriteFrame* frame = loader->parsePropTypeSpriteFrame(node, parent, this, name);
      return loader->onHandlePropTypeSpriteFrame(node, parent, name, frame, this);
    }
    case PropertyKind::Block: {
      // The block data lives on this stack frame, so a handler must copy what it needs before it
      // returns. It gets null when no handler was found.
      BlockData storage;
      return loader->onHandlePropTypeBlock(node, parent, name, resolveBlock(value, storage), this);
    }
  }
}

// Gives the objects a target name can mean, nearest first. "owner" is at most one object, "root"
// is the root of the current file followed by those of the files around it, and another name gives
// an empty list.
std::vector<stage::Ref*> DesignerReader::targetsNamed(const std::string& target) const {
  if (target == "owner") return owner_ ? std::vector<stage::Ref*>{owner_} : std::vector<stage::Ref*>{};
  if (target != "root") return {};
  std::vector<stage::Ref*> roots;
  // The test runs before the decrement, so the unsigned index stops after 0 instead of wrapping.
  // With current_ at 2 it visits 2, 1 and 0.
  for (size_t i = current_ + 1; i-- > 0;) {
    if (readings_[i].root) roots.push_back(readings_[i].root);
  }
  return roots;
}

BlockData* DesignerReader::resolveBlock(const json& value, BlockData& storage) {
  const std::string selector = value["selector"].get<std::string>();
  const json& target = field(value, "target");
  const std::string targetName = target.is_string() ? target.get<std::string>() : std::string("root");
  const std::vector<stage::Ref*> targets = targetsNamed(targetName);
  if (targets.empty()) {
    reportError("handler '" + selector + "' has the unknown target '" + targetName + "'");
    // An unknown target is reported, but a selector that nobody resolves returns null below
    // without an error.
    return nullptr;
  }
  for (stage::Ref* target : targets) {
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
      storage.handler = resolver->onResolveMenuItemSelector(target, selector);
    }
    // The first target that yields a handler wins, so a sub-file's root is asked before the root
    // of the file that named it.
    if (storage.handler) {
      storage.target = target;
      return &storage;
    }
  }
  // The reader's own resolver comes last and is given the nearest target, which then also becomes
  // the target of the handler.
  if (selectorResolver_) storage.handler = selectorResolver_->onResolveMenuItemSelector(targets.front(), selector);
  if (!storage.handler) return nullptr;
  storage.target = targets.front();
  return &storage;
}

void DesignerReader::assignMember(const json& description, stage::Node* node) {
  const json& member = field(description, "member");
  if (member.is_null()) return;
  const json& target = field(member, "target");
  if (!field(member, "name").is_string() || !(target.is_null() || target.is_string())) {
    return reportError("'member' needs a name, and a target that is a name");
  }
  const std::string name = member["name"].get<std::string>();
  const std::string targetName = target.is_string() ? target.get<std::string>() : std::string("root");
  const std::vector<stage::Ref*> targets = targetsNamed(targetName);
  if (targets.empty()) return reportError("member '" + name + "' has the unknown target '" + targetName + "'");
  for (stage::Ref* target : targets) {
    auto* assigner = dynamic_cast<MemberAssigner*>(target);
    // A target that answers true has taken the member and ends the search; false passes the
    // question to the next root outwards.
    if (assigner && assigner->onAssignMember(target, name, node)) return;
  }
  // The answer is not looked at, so a member nobody takes leaves no error, unlike a custom
  // property.
  if (memberAssigner_) memberAssigner_->onAssignMember(targets.front(), name, node);
}

void DesignerReader::assignCustomProperties(const json& description, stage::Node* node) {
  const json& custom = field(description, "custom");
  if (custom.is_null()) return;
  if (!custom.is_array()) return reportError("'custom' is not a list");
  for (const json& property : custom) {
    const json& plain = field(property, "value");
    // JSON null counts as primitive, so it has to be refused separately; strings, numbers and
    // booleans remain.
    if (!field(property, "name").is_string() || !plain.is_primitive() || plain.is_null()) {
      reportError("a custom property needs a name and a plain value");
      // One bad entry does not stop the ones after it.
      continue;
    }
    const std::string name = property["name"].get<std::string>();
    const stage::Value value = toValue(plain);
    bool assigned = false;
    if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) assigned = assigner->onAssignCustomProperty(node, name, value);
    // Asked only when the node itself did not take the property.
    if (!assigned && memberAssigner_) assigned = memberAssigner_->onAssignCustomProperty(node, name, value);
    if (!assigned) reportError("custom property '" + name + "' is not handled");
  }
}

void DesignerReader::readChildren(const json& description, stage::Node* node) {
  const json& children = field(description, "children");
  if (children.is_null()) return;
  if (!children.is_array()) return reportError("'children' is not a list");
  for (size_t i = 0; i < children.size(); ++i) {
    // A child is read in full before it is attached, and one that could not be made is left out
    // while its siblings are still read.
    if (stage::Node* child = readNode(children[i], node)) node->addChild(child);
  }
}

void DesignerReader::notifyLoaded(stage::Node* node, NodeLoader* loader) {
  // A node that is itself a listener gets the notice in place of the reader's listener, so the two
  // never both hear of the same node.
  if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
    listener->onNodeLoaded(node, loader);
  } else if (nodeLoaderListener_) {
    nodeLoaderListener_->onNodeLoaded(node, loader);
  }
}

}  // namespace designer
