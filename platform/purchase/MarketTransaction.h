#pragma once

#include <string>

namespace stage::purchase {

// One completed purchase of the app store: its order id, product, receipt (a JSON text) and the
// receipt's signature.
struct MarketTransaction {
  std::string orderId;
  std::string productId;
  std::string developerPayload;
  std::string receipt;
  std::string signature;
};

}  // namespace stage::purchase
