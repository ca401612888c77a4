/*
 * Returns the flag unchanged, so a builder can check all its values before giving up.
 */
#include "Classes/iap/PurchaseTypeBuilder.h"

#include "libraries/kx-library/KXAssert.h"

namespace store::detail {

bool isPurchaseTypeValueGiven(bool present) {
    if (!present) KX_ASSERTION_LINE("Classes/iap/PurchaseTypeBuilder", "build");
    return present;
}

} // namespace store::detail
