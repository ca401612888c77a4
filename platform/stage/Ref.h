#pragma once

namespace stage {

// Base of every reference-counted engine object. A new object starts with a count of 1 held by
// its creator; `create` functions hand that reference to the autorelease pool.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Deletes the object when the last reference goes.
  void release();
  // Gives one reference to the autorelease pool, which releases it at the end of the frame.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned int referenceCount_ = 1;
};

}  // namespace stage
