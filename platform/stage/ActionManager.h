#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

class Action;
class Node;

// Runs the actions of all nodes. It retains each action it holds, and each target once while the
// target has at least one action. An action added in frame N takes its first step in frame N+1.
class ActionManager : public Ref {
 public:
  ActionManager() = default;
  ~ActionManager() override;

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(const Node* target);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // Steps, in the order they were added, the actions added before `frame`.
  void update(float dt, std::uint64_t frame);
  // The frame whose additions `update` will skip (set by the director at the start of a frame).
  void setCurrentFrame(std::uint64_t frame) { currentFrame_ = frame; }

 private:
  struct Entry {
    Action* action;
    Node* target;
    std::uint64_t frameAdded;
    bool removed = false;
  };
  struct TargetState {
    std::size_t actionCount = 0;
    bool paused = false;
  };

  void removeEntry(const std::shared_ptr<Entry>& entry);
  template <typename Predicate>
  void removeWhere(Predicate predicate);

  std::vector<std::shared_ptr<Entry>> entries_;
  std::unordered_map<const Node*, TargetState> targets_;
  std::uint64_t currentFrame_ = 0;
};

}  // namespace stage
