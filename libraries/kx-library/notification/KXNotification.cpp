#include "libraries/kx-library/notification/KXNotification.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "libraries/kx-library/core/KXLogger.h"
#include "libraries/kx-library/core/KXMessageBridge.h"

namespace kx::notification {
namespace {

// Compact, keys in sorted order; text that is not valid UTF-8 is sent with
// U+FFFD in place of the bad bytes rather than failing the request.
std::string compact(const nlohmann::json& message) {
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A host without the bridge (no Java side, or a method missing) loses the reminder, not the app.
void send(const std::string& tag, const std::string& message) {
  try {
    core::MessageBridge::getInstance().call(tag, message);
  } catch (const std::exception& failure) {
    core::Logger::getSystemLogger().error("%s: %s not sent: %s", __PRETTY_FUNCTION__, tag.c_str(), failure.what());
  }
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
