#pragma once

#include "platform/stage/Ref.h"

namespace stage {

class Node;

// Base of every action: something that changes a target node over time. The action manager
// starts it with `startWithTarget`, calls `step` once per frame and stops it when it is done.
class Action : public Ref {
 public:
  static constexpr int InvalidTag = -1;

  ~Action() override;
  virtual Action* clone() const = 0;
  virtual Action* reverse() const = 0;

  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  // One frame of `dt` seconds.
  virtual void step(float dt);
  // Progress `t` in 0..1.
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  int tag_ = InvalidTag;
};

}  // namespace stage
