/*
 * Each setter overwrites one stored value and returns the same builder, so calls chain in any
 * order and the last call for a setting wins. Values are stored as given, with no range check on
 * the numbers.
 */
#include "libraries/kx-library/notification/KXNotificationBuilder.h"

namespace kx::notification {

NotificationBuilder& NotificationBuilder::setTicker(const std::string& ticker) {
  ticker_ = ticker;
  return *this;
}

NotificationBuilder& NotificationBuilder::setTitle(const std::string& title) {
  title_ = title;
  return *this;
}

NotificationBuilder& NotificationBuilder::setBody(const std::string& body) {
  body_ = body;
  return *this;
}

NotificationBuilder& NotificationBuilder::setDelay(int seconds) {
  delay_ = seconds;
  return *this;
}

NotificationBuilder& NotificationBuilder::setInterval(int seconds) {
  interval_ = seconds;
  return *this;
}

NotificationBuilder& NotificationBuilder::setTag(int tag) {
  tag_ = tag;
  return *this;
}

}  // namespace kx::notification
