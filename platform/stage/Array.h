#pragma once

#include <cstddef>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

// An ordered list of engine objects; it retains each element once per place it holds it.
class Array : public Ref {
 public:
  static Array* create();
  ~Array() override;

  void addObject(Ref* object);
  std::size_t count() const { return objects_.size(); }
  // Null outside the list.
  Ref* getObjectAtIndex(std::size_t index) const;
  bool containsObject(const Ref* object) const;
  void removeObjectAtIndex(std::size_t index);
  void removeAllObjects();
  const std::vector<Ref*>& getObjects() const { return objects_; }

 private:
  Array() = default;
  std::vector<Ref*> objects_;
};

}  // namespace stage
