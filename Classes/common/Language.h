#pragma once

#include "Classes/components/DataId.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon {

// The languages of the texts; the number is what the save file keeps.
enum class Language : int {
    Vietnamese = 0,
    English = 1,
};

namespace data {
using Language = kx::DataInfo<DataId::Language, ::dravlon::Language>;
} // namespace data

} // namespace dravlon
