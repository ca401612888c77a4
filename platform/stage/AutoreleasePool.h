#pragma once

#include <vector>

namespace stage {

class Ref;

// Holds the references given up by `autorelease`; the director drains it once per frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(Ref* object);
  bool contains(const Ref* object) const;
  // Releases every held reference once. Objects autoreleased while draining stay for the next drain.
  void clear();
  std::size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> objects_;
};

}  // namespace stage
