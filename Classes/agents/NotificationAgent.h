#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "libraries/kx-library/notification/KXNotification.h"

namespace dravlon {

// The one local reminder that brings the user back a day after leaving.
class NotificationAgent {
public:
    static constexpr int ReminderTag = 1;
    static constexpr int ReminderDelaySeconds = 86400;
    static constexpr const char* ReminderTitle = "Dravlon";

    static NotificationAgent& getInstance();

    void initialize();
    // Schedules the reminder with one of its texts, chosen at random.
    void scheduleAll();
    void schedule(const std::string& text, int delaySeconds, int tag);
    void schedule(const std::string& text, std::chrono::seconds delay, int tag);
    void unscheduleAll();
    // Clears the app's notifications from the platform's list.
    void clearAll();

    // Forgets `initialize` (tests start a new run).
    void reset();

private:
    NotificationAgent() = default;

    bool initialized_ = false;
    std::unique_ptr<kx::notification::Notification> notification_;
};

} // namespace dravlon
