#pragma once

namespace dravlon {

// The other apps of the maker that the cross-promotion tiles advertise.
enum class CrossPromotion { Phom, MauBinh, CoTuong, XiTo };

} // namespace dravlon
