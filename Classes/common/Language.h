#pragma once

namespace dravlon {

// The languages of the texts; the number is what the save file keeps.
enum class Language : int {
    Vietnamese = 0,
    English = 1,
};

} // namespace dravlon
