/*
 * Holds a notification's settings until Notification::schedule reads them through the getters. A
 * builder can be reused, as reading changes nothing.
 */
#pragma once

#include <string>

namespace kx::notification {

// The settings of one local notification, set fluently.
class NotificationBuilder {
 public:
  NotificationBuilder() = default;

  NotificationBuilder& setTicker(const std::string& ticker);
  NotificationBuilder& setTitle(const std::string& title);
  NotificationBuilder& setBody(const std::string& body);
  NotificationBuilder& setDelay(int seconds);
  NotificationBuilder& setInterval(int seconds);
  NotificationBuilder& setTag(int tag);

  // The text getters return references into the builder, valid while it lives and showing later
  // changes.
  const std::string& getTicker() const { return ticker_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getBody() const { return body_; }
  int getDelay() const { return delay_; }
  int getInterval() const { return interval_; }
  int getTag() const { return tag_; }

 private:
  std::string ticker_;
  std::string title_;
  std::string body_;
  // Both times are in seconds; zero unless set.
  int delay_ = 0;
  int interval_ = 0;
  int tag_ = 0;
};

}  // namespace kx::notification
