#pragma once

#include <map>
#include <string>

namespace stage::purchase {

// How the desktop's sandbox market answers: after `delaySeconds` of frame time a purchase
// completes, is cancelled or fails, or completes with a receipt that does not verify.
struct SandboxSettings {
  enum class Outcome { Complete, Cancel, Fail, Unverified };

  float delaySeconds = 0.5f;
  Outcome outcome = Outcome::Complete;
  // The unexpected-store-error code of a failing purchase.
  int failErrorCode = 6;
  // A refresh of the market items fails with this message when it is not empty.
  std::string refreshFailure;
  // The market's price of each product id; a product without one costs `defaultPrice`.
  std::map<std::string, double> prices;
  double defaultPrice = 0.99;
  std::string currencyCode = "USD";
};

}  // namespace stage::purchase
