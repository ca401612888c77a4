/*
 * Asks the host platform questions and moves work to its UI thread, all through text messages on
 * the bridge. Yes-or-no answers come back as "true" or anything else. Work for the UI thread waits
 * in a queue shared by all threads; the host's callback carries no function, it just makes the
 * native side take the oldest entry and run it.
 */
#include "libraries/kx-library/core/KXUtils.h"

#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <sstream>

#include "libraries/kx-library/core/KXLogger.h"
#include "libraries/kx-library/core/KXMessageBridge.h"
#include "libraries/kx-library/core/KXSpinLock.h"

namespace kx::core {
namespace {

// The functions waiting for the UI thread, in the order they came; each
// carries a number so that a refused one can be taken out again.
class UiThreadQueue {
 public:
  std::uint64_t push(const std::function<void()>& function) {
    std::lock_guard guard(lock_);
    const std::uint64_t number = nextNumber_++;
    entries_.push_back({number, function});
    return number;
  }

  std::function<void()> popFront() {
    std::lock_guard guard(lock_);
    if (entries_.empty()) {
      return {};
    }
    std::function<void()> function = std::move(entries_.front().function);
    entries_.pop_front();
    // Returned rather than called here, so it runs without the lock and may itself queue more
    // work.
    return function;
  }

  // The entry goes out of the queue before it is destroyed, outside the lock.
  void remove(std::uint64_t number) {
    // Declared outside the locked block so that the captures are destroyed after the guard; a
    // destructor that came back to this queue under the lock would spin forever.
    std::function<void()> removed;
    {
      std::lock_guard guard(lock_);
      for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->number == number) {
          removed = std::move(entry->function);
          entries_.erase(entry);
          break;
        }
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t number;
    std::function<void()> function;
  };

  SpinLock lock_;
  std::deque<Entry> entries_;
  std::uint64_t nextNumber_ = 0;
};

UiThreadQueue uiThreadQueue;
std::once_flag uiThreadCallbackRegistered;

std::string runQueuedFunction(const std::string& /*message*/) {
  std::function<void()> function = uiThreadQueue.popFront();
  if (!function) {
    Logger::getSystemLogger().warn("%s: no function is waiting for the UI thread", __PRETTY_FUNCTION__);
    return {};
  }
  // An exception thrown here travels up through callCpp to the JNI entry, which logs it; the
  // thread that queued the function does not see it.
  function();
  return {};
}

bool replyIsTrue(const std::string& tag, const std::string& message = std::string()) {
  return toBool(MessageBridge::getInstance().call(tag, message));
}

}  // namespace

bool isMainThread() { return replyIsTrue("Utils_isMainThread"); }

bool runOnUiThread(const std::function<void()>& function) {
  if (isMainThread()) {
    function();
    return true;
  }
  // The handler must be in place before the first request, or the host's callback would find none.
  std::call_once(uiThreadCallbackRegistered, [] {
    MessageBridge::getInstance().registerHandler(&runQueuedFunction, "Utils_runOnUiThreadCallback");
  });
  // Queued before the host is asked, since the callback may arrive on the UI thread before the
  // reply gets back here.
  const std::uint64_t number = uiThreadQueue.push(function);
  if (replyIsTrue("Utils_runOnUiThread")) {
    return true;
  }
  uiThreadQueue.remove(number);
  return false;
}

void runOnUiThreadAndWait(const std::function<void()>& function) {
  // Shared because std::function needs a copyable callable and std::promise can only be moved.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ran = done->get_future();
  const bool accepted = runOnUiThread([function, done] {
    try {
      function();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });
  if (!accepted) {
    Logger::getSystemLogger().warn("%s: the host refused to run the function", __PRETTY_FUNCTION__);
    return;
  }
  // On the UI thread the function has already run inline by now, so this does not block there.
  ran.get();
}

std::string getVersionName() { return MessageBridge::getInstance().call("Utils_getVersionName"); }

std::string getVersionCode() { return MessageBridge::getInstance().call("Utils_getVersionCode"); }

bool isApplicationInstalled(const std::string& applicationId) {
  return replyIsTrue("Utils_isApplicationInstalled", applicationId);
}

bool openApplication(const std::string& applicationId) { return replyIsTrue("Utils_openApplication", applicationId); }

bool isTablet() { return replyIsTrue("Utils_isTablet"); }

bool testConnection() { return replyIsTrue("Utils_testConnection"); }

std::string toString(bool value) { return value ? "true" : "false"; }

// Exact match: "TRUE", "1" and the empty reply left by a host exception all read as false.
bool toBool(const std::string& text) { return text == "true"; }

// Default stream formatting keeps six significant digits: 0.1 gives "0.1", 1234567 gives
// "1.23457e+06".
std::string toString(float value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

}  // namespace kx::core
