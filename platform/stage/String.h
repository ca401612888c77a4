/*
 * Declares an autoreleased text box whose content is set at construction and changed by no member.
 */
#pragma once

#include <string>

#include "platform/stage/Ref.h"

namespace stage {

// A text, boxed as a reference-counted object.
class String : public Ref {
 public:
  static String* create(const std::string& text);
  const std::string& getString() const { return text_; }
  // The pointer belongs to this object and must not outlive it.
  const char* getCString() const { return text_.c_str(); }
  // Counts bytes, which for multi-byte text exceeds the number of characters.
  std::size_t length() const { return text_.size(); }
  int intValue() const;
  double doubleValue() const;
  bool boolValue() const;
  bool isEqual(const String* other) const { return other && other->text_ == text_; }

 private:
  explicit String(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace stage
