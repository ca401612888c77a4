#include "libraries/kx-library/notification/KXNotification.h"

#include <nlohmann/json.hpp>

#include "libraries/kx-library/core/KXHostCall.h"
#include "libraries/kx-library/core/KXMessageBridge.h"

namespace kx::notification {
namespace {

// Compact, keys in sorted order; text that is not valid UTF-8 is sent with
// U+FFFD in place of the bad bytes rather than failing the request.
std::string compact(const nlohmann::json& message) {
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reminders are a convenience: without a host to take them the app goes on.
void send(const std::string& tag, const std::string& message) {
  core::callHost(tag.c_str(), [&] { core::MessageBridge::getInstance().call(tag, message); });
}

}  // namespace

void Notification::schedule(const NotificationBuilder& builder) {
  send("__notification_schedule", compact({{"title", builder.getTitle()},
                                           {"body", builder.getBody()},
                                           {"delay", builder.getDelay()},
                                           {"interval", builder.getInterval()},
                                           {"tag", builder.getTag()}}));
}

void Notification::unschedule(int tag) { send("__notification_unschedule", compact({{"tag", tag}})); }

void Notification::unscheduleAll() { send("__notification_unschedule_all", ""); }

void Notification::clearAll() { send("__notification_clear_all", ""); }

}  // namespace kx::notification
