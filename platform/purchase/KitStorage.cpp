/*
 * Keeps balances, order ids and the next order number in memory and mirrors them to one JSON file.
 * The file holds the data as a text beside a seal computed from that text and the secret, and
 * reading accepts the data only when the seal matches. Each change rewrites the whole file, so
 * open must come first: it sets the secret and loads what was saved.
 */
#include "platform/purchase/KitStorage.h"

#include <nlohmann/json.hpp>

#include "platform/purchase/Fingerprint.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"

namespace stage::purchase {

namespace {

constexpr const char* LogTag = "stage_purchase";

}  // namespace

void KitStorage::open(const std::string& secret) {
  secret_ = secret;
  // Cleared first because read leaves the fields alone when the file is missing or its seal is
  // refused.
  balances_.clear();
  delivered_.clear();
  claimed_.clear();
  nextOrder_ = 1;
  read();
  open_ = true;
}

std::string KitStorage::path() const { return FileUtils::getInstance()->getWritablePath() + FileName; }

std::string KitStorage::contentText() const {
  nlohmann::json content;
  content["balances"] = balances_;
  content["delivered"] = delivered_;
  content["claimed"] = claimed_;
  content["nextOrder"] = nextOrder_;
  return content.dump();
}

void KitStorage::read() {
  auto* files = FileUtils::getInstance();
  if (!files->isFileExist(path())) return;
  // With exceptions off, broken JSON gives a discarded value, which fails the is_object test
  // below.
  const auto document = nlohmann::json::parse(files->getStringFromFile(path()), nullptr, false);
  if (!document.is_object() || !document.contains("content") || !document.contains("seal") ||
      !document["content"].is_string() || !document["seal"].is_string() ||
      Fingerprint::of(secret_, document["content"].get<std::string>()) != document["seal"].get<std::string>()) {
    Log::write(Log::Error, LogTag, "purchase storage is damaged or sealed with another secret; starting empty");
    return;
  }
  const auto content = nlohmann::json::parse(document["content"].get<std::string>(), nullptr, false);
  try {
    balances_ = content.at("balances").get<std::map<std::string, int>>();
    delivered_ = content.at("delivered").get<std::set<std::string>>();
    claimed_ = content.at("claimed").get<std::set<std::string>>();
    nextOrder_ = content.at("nextOrder").get<long long>();
  } catch (const nlohmann::json::exception&) {
    Log::write(Log::Error, LogTag, "purchase storage has an unknown layout; starting empty");
    // The exception may come after some fields were already assigned, so all four are reset
    // together.
    balances_.clear();
    delivered_.clear();
    claimed_.clear();
    nextOrder_ = 1;
  }
}

void KitStorage::write() const {
  const std::string content = contentText();
  nlohmann::json document;
  // Stored as a string, not a nested object, so that the exact text that was sealed is checked
  // again on reading.
  document["content"] = content;
  document["seal"] = Fingerprint::of(secret_, content);
  if (!FileUtils::getInstance()->writeStringToFile(document.dump(), path()))
    Log::write(Log::Error, LogTag, "purchase storage could not be written");
}

int KitStorage::getBalance(const std::string& itemId) const {
  const auto found = balances_.find(itemId);
  return found == balances_.end() ? 0 : found->second;
}

void KitStorage::setBalance(const std::string& itemId, int balance) {
  balances_[itemId] = balance;
  write();
}

bool KitStorage::markDelivered(const std::string& orderId) {
  // A repeated id changes nothing, so the file is not rewritten.
  if (!delivered_.insert(orderId).second) return false;
  write();
  return true;
}

bool KitStorage::claim(const std::string& orderId) {
  if (!claimed_.insert(orderId).second) return false;
  write();
  return true;
}

long long KitStorage::takeOrderNumber() {
  // On empty storage the first call returns 1 and saves 2, so the next run continues from there.
  const long long number = nextOrder_++;
  write();
  return number;
}

}  // namespace stage::purchase
