#pragma once

#include <memory>

#include "Classes/services/ConfigInterface.h"

namespace dravlon {

class ConfigFactory {
public:
    // Types 0 and 1: a NullConfig; any other type: nothing.
    static std::unique_ptr<ConfigInterface> create(int type);
};

} // namespace dravlon
