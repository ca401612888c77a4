#pragma once

#include <memory>

#include "Classes/services/MessageInterface.h"

namespace dravlon {

class MessageFactory {
public:
    // No type makes a message service.
    static std::unique_ptr<MessageInterface> create(int type);
};

} // namespace dravlon
