#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/designer/AnimationManager.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/Ref.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Size.h"

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace designer {

class MemberAssigner;
class NodeLoaderListener;
class SelectorResolver;

// Reads a designer layout (our JSON format, see platform/designer/README.md) into a node tree:
// each node made by the loader of its type, its properties handed to that loader in file order,
// its member bound through the root's or the owner's member assigner, its handlers through their
// selector resolver, its custom properties through the node's own or the reader's assigner, its
// children read, then its loaded-node listener told. A node that names another layout ("file")
// is that layout's root, read as a subtree with the node's own properties, member and children
// added; members and handlers go to the nearest file root that takes them, inner first. Errors
// give one log line naming the file (and the files that read it) and the node's path; the
// reading goes on where it can and never crashes.
class DesignerReader : public stage::Ref {
 public:
  static constexpr const char* LogTag = "designer";
  // Nodes nested deeper than this (sub-files included) are refused with the log line.
  static constexpr unsigned MaxDepth = 100;

  static DesignerReader* create(NodeLoaderLibrary* library, MemberAssigner* memberAssigner = nullptr,
                                SelectorResolver* selectorResolver = nullptr,
                                NodeLoaderListener* nodeLoaderListener = nullptr);

  // The file's name without ".json" is found through the search paths. Null when the file is
  // missing, does not parse or its root cannot be made.
  stage::Node* readNodeGraphFromFile(const std::string& fileName, stage::Ref* owner = nullptr);
  stage::Node* readNodeGraphFromFile(const std::string& fileName, stage::Ref* owner, const stage::Size& parentSize);
  stage::Node* readNodeGraphFromText(const std::string& text, const std::string& fileName,
                                     stage::Ref* owner = nullptr);
  stage::Scene* createSceneWithNodeGraphFromFile(const std::string& fileName, stage::Ref* owner = nullptr);

  // What loaders use while they read.
  const std::string& getRootPath() const { return rootPath_; }
  void setRootPath(const std::string& path) { rootPath_ = path; }
  float getResolutionScale() const { return resolutionScale_; }
  void setResolutionScale(float scale) { resolutionScale_ = scale; }
  // The next of the strings that the property being read carries (a sprite frame: sheet, file).
  std::string readCachedString();
  std::set<std::string>& getLoadedSpriteSheets() { return loadedSpriteSheets_; }
  AnimationManager* getAnimationManager() const { return animationManager_.get(); }
  bool isPropertyAnimated() const { return propertyAnimated_; }
  stage::Ref* getOwner() const { return owner_; }
  // The size the root's percent sizes and positions refer to (the window's, unless given).
  const stage::Size& getParentSize() const { return parentSize_; }
  NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_.get(); }
  // One log line for the file and the node being read.
  void reportError(const std::string& message) const;

 private:
  DesignerReader() = default;

  // One file being read: a sub-file's reading sits above the reading of the file that names it.
  struct Reading {
    std::string fileName;
    stage::Node* root = nullptr;
    std::vector<std::string> path;
  };
  // Makes the reading at `index` the one that errors, members and handlers refer to.
  class ReadingScope;
  class DepthScope;

  stage::Node* readText(const std::string& text, const std::string& fileName, stage::Ref* owner);
  // The document's root description; null, reported, when the document is no layout.
  const nlohmann::json* rootOf(const nlohmann::json& document, const std::string& what);
  stage::Node* readNode(const nlohmann::json& description, stage::Node* parent);
  // `outer`: the description in the reading below that named this file, whose properties,
  // member, custom properties and children are added to the root's.
  stage::Node* readNodeWith(const nlohmann::json& description, stage::Node* parent, const nlohmann::json* outer,
                            size_t outerReading);
  stage::Node* readSubFile(const nlohmann::json& description, stage::Node* parent);
  // Reads and parses the sub-file; false, reported, when it is missing or no JSON.
  bool loadSubFile(const std::string& file, nlohmann::json& document);
  Reading& reading() { return readings_[current_]; }
  const Reading& reading() const { return readings_[current_]; }
  void readProperties(const nlohmann::json& description, stage::Node* node, stage::Node* parent,
                      NodeLoader* loader);
  void readProperty(const nlohmann::json& property, stage::Node* node, stage::Node* parent, NodeLoader* loader);
  void dispatchProperty(PropertyKind kind, const std::string& name, const nlohmann::json& value, stage::Node* node,
                        stage::Node* parent, NodeLoader* loader);
  void assignMember(const nlohmann::json& description, stage::Node* node);
  void assignCustomProperties(const nlohmann::json& description, stage::Node* node);
  void readChildren(const nlohmann::json& description, stage::Node* node);
  void notifyLoaded(stage::Node* node, NodeLoader* loader);
  // The objects that may take a member or handler of that target, nearest first.
  std::vector<stage::Ref*> targetsNamed(const std::string& target) const;
  BlockData* resolveBlock(const nlohmann::json& value, BlockData& storage);

  stage::RefPtr<NodeLoaderLibrary> library_;
  MemberAssigner* memberAssigner_ = nullptr;
  SelectorResolver* selectorResolver_ = nullptr;
  NodeLoaderListener* nodeLoaderListener_ = nullptr;
  stage::RefPtr<AnimationManager> animationManager_;

  std::string rootPath_;
  float resolutionScale_ = 1;
  std::set<std::string> loadedSpriteSheets_;

  // The reading under way: the file given first, then the sub-files it reads, innermost last.
  std::vector<Reading> readings_;
  size_t current_ = 0;
  unsigned depth_ = 0;
  stage::Ref* owner_ = nullptr;
  stage::Size parentSize_;
  std::deque<std::string> cachedStrings_;
  bool propertyAnimated_ = false;
};

}  // namespace designer
