#pragma once

#include <map>
#include <string>

#include "platform/stage/Ref.h"
#include "platform/stage/RefPtr.h"

namespace designer {

// What a reading keeps of animated properties: the value each animated property starts from,
// by property name. Timelines themselves are not part of our designer files.
class AnimationManager : public stage::Ref {
 public:
  static AnimationManager* create();

  void setBaseValue(stage::Ref* value, const std::string& propertyName);
  stage::Ref* getBaseValue(const std::string& propertyName) const;

 private:
  AnimationManager() = default;
  std::map<std::string, stage::RefPtr<stage::Ref>> baseValues_;
};

}  // namespace designer
