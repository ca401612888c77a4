#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

// A map from text keys to engine objects; it retains each value it holds.
class Dictionary : public Ref {
 public:
  static Dictionary* create();
  ~Dictionary() override;

  // Replaces (and releases) any value under the key; a null object removes the key.
  void setObject(Ref* object, const std::string& key);
  // Null when the key is absent.
  Ref* objectForKey(const std::string& key) const;
  void removeObjectForKey(const std::string& key);
  void removeAllObjects();
  std::size_t count() const { return objects_.size(); }
  // The keys in ascending order.
  std::vector<std::string> allKeys() const;

 private:
  Dictionary() = default;
  std::map<std::string, Ref*> objects_;
};

}  // namespace stage
