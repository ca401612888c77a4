#pragma once

#include <string>

#include "platform/designer/DesignerTypes.h"

namespace designer {

// Implemented by the objects whose handlers a designer file names.
class SelectorResolver {
 public:
  virtual ~SelectorResolver() = default;
  // The handler of that name bound to the target, or an empty function when it has none.
  virtual MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) = 0;
  virtual ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) {
    (void)target, (void)selectorName;
    return {};
  }
};

}  // namespace designer
