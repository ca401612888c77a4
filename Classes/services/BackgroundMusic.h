#pragma once

namespace dravlon {

enum class BackgroundMusic : int {
    Main = 0,
};

} // namespace dravlon
