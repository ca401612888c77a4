#pragma once

#include <map>
#include <set>
#include <string>

namespace stage::purchase {

// What the kit keeps between runs, in "purchase-kit.json" of the writable directory: the
// balances, the order ids already delivered and claimed, and the next order number. The file is
// sealed with the app's storage secret; a file whose seal does not match is ignored (and logged,
// without the secret). Every change is written at once.
class KitStorage {
 public:
  static constexpr const char* FileName = "purchase-kit.json";

  // Reads the file of the writable directory; `secret` seals it.
  void open(const std::string& secret);
  bool isOpen() const { return open_; }

  int getBalance(const std::string& itemId) const;
  void setBalance(const std::string& itemId, int balance);
  // True the first time an order id is marked, false ever after.
  bool markDelivered(const std::string& orderId);
  bool claim(const std::string& orderId);
  bool isClaimed(const std::string& orderId) const { return claimed_.contains(orderId); }
  long long takeOrderNumber();

 private:
  std::string path() const;
  void read();
  void write() const;
  std::string contentText() const;

  bool open_ = false;
  std::string secret_;
  std::map<std::string, int> balances_;
  std::set<std::string> delivered_;
  std::set<std::string> claimed_;
  long long nextOrder_ = 1;
};

}  // namespace stage::purchase
