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

constexpr const char* kExtension = ".json";
constexpr int kFormatVersion = 1;

bool isIntegerIn(const json& value, long long low, long long high) {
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
      return value.is_object() && value.value("file", json()).is_string() &&
             (!value.contains("sheet") || value["sheet"].is_string());
    case PropertyKind::Block:
      return value.is_object() && value.value("selector", json()).is_string() &&
             (!value.contains("target") || value["target"].is_string());
  }
  return false;
}

stage::Value toValue(const json& value) {
  if (value.is_boolean()) return stage::Value(value.get<bool>());
  if (value.is_number_integer()) return stage::Value(value.get<int>());
  if (value.is_number()) return stage::Value(value.get<double>());
  if (value.is_string()) return stage::Value(value.get<std::string>());
  return stage::Value();
}

std::string withExtension(const std::string& fileName) {
  const bool hasExtension = fileName.size() > 5 && fileName.compare(fileName.size() - 5, 5, kExtension) == 0;
  return hasExtension ? fileName : fileName + kExtension;
}

}  // namespace

DesignerReader* DesignerReader::create(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                                       SelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener) {
  auto* reader = new DesignerReader();
  reader->library_ = library ? library : NodeLoaderLibrary::create();
  reader->memberAssigner_ = memberAssigner;
  reader->selectorResolver_ = selectorResolver;
  reader->nodeLoaderListener_ = nodeLoaderListener;
  reader->animationManager_ = AnimationManager::create();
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
    fileName_ = file;
    path_.clear();
    reportError("no such designer file");
    return nullptr;
  }
  return readNodeGraphFromText(files->getStringFromFile(path), file, owner);
}

stage::Node* DesignerReader::readNodeGraphFromText(const std::string& text, const std::string& fileName,
                                                   stage::Ref* owner) {
  fileName_ = fileName;
  owner_ = owner;
  root_ = nullptr;
  path_.clear();
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    reportError("the file is not JSON");
    return nullptr;
  }
  stage::Node* root = readDocument(document);
  owner_ = nullptr;
  root_ = nullptr;
  return root;
}

stage::Scene* DesignerReader::createSceneWithNodeGraphFromFile(const std::string& fileName, stage::Ref* owner) {
  stage::Node* node = readNodeGraphFromFile(fileName, owner);
  if (!node) return nullptr;
  stage::Scene* scene = stage::Scene::create();
  scene->addChild(node);
  return scene;
}

std::string DesignerReader::readCachedString() {
  if (cachedStrings_.empty()) return {};
  std::string next = std::move(cachedStrings_.front());
  cachedStrings_.pop_front();
  return next;
}

void DesignerReader::reportError(const std::string& message) const {
  std::string where = fileName_;
  for (size_t i = 0; i < path_.size(); ++i) where += (i == 0 ? ": " : " > ") + path_[i];
  stage::Log::write(stage::Log::Error, LogTag, where + ": " + message);
}

stage::Node* DesignerReader::readDocument(const json& document) {
  if (!document.is_object() || !document.contains("root")) {
    reportError("the file has no root node");
    return nullptr;
  }
  const json& version = document.value("layout", json());
  if (!isIntegerIn(version, kFormatVersion, kFormatVersion)) {
    reportError("not a designer layout of version " + std::to_string(kFormatVersion));
    return nullptr;
  }
  return readNode(document["root"], nullptr);
}

stage::Node* DesignerReader::readNode(const json& description, stage::Node* parent) {
  if (!description.is_object() || !description.value("type", json()).is_string()) {
    reportError("a node without a type");
    return nullptr;
  }
  const std::string type = description["type"].get<std::string>();
  path_.push_back(type);
  NodeLoader* loader = library_->getNodeLoader(type);
  stage::Node* node = loader ? loader->createNode(parent, this) : nullptr;
  if (!node) {
    reportError(loader ? "its loader made no node" : "unknown type '" + type + "'");
    path_.pop_back();
    return nullptr;
  }
  stage::RefPtr<stage::Node> keep(node);
  if (!root_) root_ = node;
  readProperties(description, node, parent, loader);
  assignMember(description, node);
  assignCustomProperties(description, node);
  readChildren(description, node);
  notifyLoaded(node, loader);
  path_.pop_back();
  return node;
}

void DesignerReader::readProperties(const json& description, stage::Node* node, stage::Node* parent,
                                    NodeLoader* loader) {
  const json& properties = description.value("properties", json::array());
  if (!properties.is_array()) return reportError("'properties' is not a list");
  for (const json& property : properties) readProperty(property, node, parent, loader);
}

void DesignerReader::readProperty(const json& property, stage::Node* node, stage::Node* parent,
                                  NodeLoader* loader) {
  if (!property.is_object() || !property.value("name", json()).is_string() ||
      !property.value("kind", json()).is_string() || !property.contains("value")) {
    return reportError("a property needs a name, a kind and a value");
  }
  const std::string name = property["name"].get<std::string>();
  const std::string kindName = property["kind"].get<std::string>();
  PropertyKind kind;
  if (!propertyKindFromName(kindName, kind)) {
    return reportError("property '" + name + "' has the unknown kind '" + kindName + "'");
  }
  const json& value = property["value"];
  if (!fitsKind(kind, value)) {
    return reportError("property '" + name + "' holds no value of kind " + kindName);
  }
  propertyAnimated_ = property.value("animated", false);
  dispatchProperty(kind, name, value, node, parent, loader);
  propertyAnimated_ = false;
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
      cachedStrings_ = {value.value("sheet", std::string()), value["file"].get<std::string>()};
      stage::SpriteFrame* frame = loader->parsePropTypeSpriteFrame(node, parent, this, name);
      return loader->onHandlePropTypeSpriteFrame(node, parent, name, frame, this);
    }
    case PropertyKind::Block: {
      BlockData storage;
      return loader->onHandlePropTypeBlock(node, parent, name, resolveBlock(value, storage), this);
    }
  }
}

stage::Ref* DesignerReader::targetNamed(const std::string& target) const {
  if (target == "owner") return owner_;
  if (target == "root") return root_;
  return nullptr;
}

BlockData* DesignerReader::resolveBlock(const json& value, BlockData& storage) {
  const std::string selector = value["selector"].get<std::string>();
  const std::string targetName = value.value("target", std::string("root"));
  stage::Ref* target = targetNamed(targetName);
  if (!target) {
    reportError("handler '" + selector + "' has the unknown target '" + targetName + "'");
    return nullptr;
  }
  if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
    storage.handler = resolver->onResolveMenuItemSelector(target, selector);
  }
  if (!storage.handler && selectorResolver_) storage.handler = selectorResolver_->onResolveMenuItemSelector(target, selector);
  if (!storage.handler) return nullptr;
  storage.target = target;
  return &storage;
}

void DesignerReader::assignMember(const json& description, stage::Node* node) {
  const json& member = description.value("member", json());
  if (member.is_null()) return;
  if (!member.is_object() || !member.value("name", json()).is_string()) {
    return reportError("'member' needs a name");
  }
  const std::string name = member["name"].get<std::string>();
  const std::string targetName = member.value("target", std::string("root"));
  stage::Ref* target = targetNamed(targetName);
  if (!target) return reportError("member '" + name + "' has the unknown target '" + targetName + "'");
  bool assigned = false;
  if (auto* assigner = dynamic_cast<MemberAssigner*>(target)) assigned = assigner->onAssignMember(target, name, node);
  if (!assigned && memberAssigner_) memberAssigner_->onAssignMember(target, name, node);
}

void DesignerReader::assignCustomProperties(const json& description, stage::Node* node) {
  const json& custom = description.value("custom", json::array());
  if (!custom.is_array()) return reportError("'custom' is not a list");
  for (const json& property : custom) {
    if (!property.is_object() || !property.value("name", json()).is_string() || !property.contains("value") ||
        !property["value"].is_primitive() || property["value"].is_null()) {
      reportError("a custom property needs a name and a plain value");
      continue;
    }
    const std::string name = property["name"].get<std::string>();
    const stage::Value value = toValue(property["value"]);
    bool assigned = false;
    if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) assigned = assigner->onAssignCustomProperty(node, name, value);
    if (!assigned && memberAssigner_) assigned = memberAssigner_->onAssignCustomProperty(node, name, value);
    if (!assigned) reportError("custom property '" + name + "' is not handled");
  }
}

void DesignerReader::readChildren(const json& description, stage::Node* node) {
  const json& children = description.value("children", json::array());
  if (!children.is_array()) return reportError("'children' is not a list");
  for (size_t i = 0; i < children.size(); ++i) {
    if (stage::Node* child = readNode(children[i], node)) node->addChild(child);
  }
}

void DesignerReader::notifyLoaded(stage::Node* node, NodeLoader* loader) {
  if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
    listener->onNodeLoaded(node, loader);
  } else if (nodeLoaderListener_) {
    nodeLoaderListener_->onNodeLoaded(node, loader);
  }
}

}  // namespace designer
