/*
 * Schedules and cancels a local reminder through the support library's static notification
 * functions. Scheduling picks a text at random and passes it on with a fixed delay and tag;
 * cancelling names the same tag, which is what ties the two together.
 */
#include "Classes/agents/NotificationAgent.h"

#include <array>
#include <random>

#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Random.h"

namespace dravlon {
namespace {

constexpr const char* SourcePath = "Classes/agents/NotificationAgent";

// The declared count must equal the number of texts: a larger one would leave null entries, which
// cannot become the std::string that `schedule` takes.
constexpr std::array<const char*, 4> ReminderTexts = {
    "Làm ván trò chơi trí tuệ nào",
    "Vào nhanh lấy quà nào",
    "Những anh tài cùng nhau chiến đấu nhé",
    "Mõi ngày rèn luyện đầu óc quan trọng rèn luyện sức khoẻ",
};

} // namespace

NotificationAgent& NotificationAgent::getInstance() {
    static NotificationAgent agent;
    return agent;
}

void NotificationAgent::initialize() {
    // A second call is reported and keeps the existing notification object; after `reset` a new
    // one can be made.
    if (initialized_) {
        KX_ASSERTION_LINE(SourcePath, "initialize");
        return;
    }
    notification_ = std::make_unique<kx::notification::Notification>();
    initialized_ = true;
}

void NotificationAgent::scheduleAll() {
    if (!initialized_) {
        KX_ASSERTION_LINE(SourcePath, "scheduleAll");
    }
    // Both bounds are inclusive, hence the minus 1: four texts give an index from 0 to 3.
    std::uniform_int_distribution<std::size_t> choice(0, ReminderTexts.size() - 1);
    schedule(ReminderTexts[choice(stage::Random::engine())], ReminderDelaySeconds, ReminderTag);
}

void NotificationAgent::schedule(const std::string& text, int delaySeconds, int tag) {
    kx::notification::Notification::schedule(kx::notification::NotificationBuilder()
                                                 .setTitle(ReminderTitle)
                                                 .setTicker(text)
                                                 .setBody(text)
                                                 .setDelay(delaySeconds)
                                                 .setTag(tag));
}

void NotificationAgent::schedule(const std::string& text, std::chrono::seconds delay, int tag) {
    // Coarser durations convert to seconds on the way in, so 24 hours arrives here as 86400.
    schedule(text, static_cast<int>(delay.count()), tag);
}

void NotificationAgent::unscheduleAll() {
    if (!initialized_) {
        KX_ASSERTION_LINE(SourcePath, "unscheduleAll");
    }
    kx::notification::Notification::unschedule(ReminderTag);
}

void NotificationAgent::clearAll() { kx::notification::Notification::clearAll(); }

void NotificationAgent::reset() {
    notification_.reset();
    initialized_ = false;
}

} // namespace dravlon
