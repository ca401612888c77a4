#pragma once

#include "libraries/kx-library/notification/KXNotificationBuilder.h"

namespace kx::notification {

// Local notifications, scheduled and cancelled by the host over the message
// bridge. Replies are ignored.
class Notification {
 public:
  static void schedule(const NotificationBuilder& builder);
  static void unschedule(int tag);
  static void unscheduleAll();
  static void clearAll();
};

}  // namespace kx::notification
