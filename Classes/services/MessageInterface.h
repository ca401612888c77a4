#pragma once

namespace dravlon {

// A message service; it has no operations of its own.
class MessageInterface {
public:
    virtual ~MessageInterface() = default;
};

} // namespace dravlon
