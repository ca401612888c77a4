#pragma once

#include "Classes/agents/StoredData.h"

namespace dravlon {

// The user's answer to the rating prompt, as stored.
using AppRate = stored::AppRateChoice;

} // namespace dravlon
