#pragma once

#include <atomic>

namespace kx::core {

// A one-byte lock for a few instructions' worth of work on a map or a queue,
// taken by an atomic exchange in a busy loop.
class SpinLock {
 public:
  void lock() noexcept {
    while (flag_.exchange(true, std::memory_order_acquire)) {
    }
  }
  void unlock() noexcept { flag_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> flag_ = false;
};

}  // namespace kx::core
