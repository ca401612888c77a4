#pragma once

namespace store::detail {

// False, after the assertion line of the purchase-type builders, when a required value is absent.
bool isPurchaseTypeValueGiven(bool present);

} // namespace store::detail
