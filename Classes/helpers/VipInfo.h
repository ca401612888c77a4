#pragma once

namespace dravlon {

// A VIP level (0..10) and the stars reached inside it.
struct VipInfo {
    int level = 0;
    int stars = 0;

    bool operator==(const VipInfo&) const = default;
};

}  // namespace dravlon
