#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <thread>

namespace engine::test {

using RealSeconds = std::chrono::duration<double>;

/// A limit on how long a test may wait, in real time, for something that ought to end by itself, such as the frame
/// loop. When the limit passes, `stop` is called on a thread of the deadline's own, and the test fails, saying what it
/// waited for. Should the test still be waiting when as long again has passed, the program ends: it never hangs.
class Deadline {
 public:
  Deadline(std::string awaited, RealSeconds limit, std::function<void()> stop = {},
           std::source_location made = std::source_location::current())
      : awaited(std::move(awaited)), limit(limit), stop(std::move(stop)), made(made) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  ~Deadline() {
    {
      const std::lock_guard lock(mutex);
      over = true;
    }
    woken.notify_one();
    watchdog.join();
    if (expired) {
      ADD_FAILURE_AT(made.file_name(), static_cast<int>(made.line()))
          << "Still waiting after " << limit.count() << " s for " << awaited;
    }
  }

 private:
  void watch() {
    std::unique_lock lock(mutex);
    if (woken.wait_for(lock, limit, [this] { return over; })) return;
    expired = true;
    lock.unlock();
    if (stop) stop();
    lock.lock();
    if (woken.wait_for(lock, limit, [this] { return over; })) return;
    std::fprintf(stderr, "Still waiting after %g s for %s, even after being told to stop\n", 2 * limit.count(),
                 awaited.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }

  const std::string awaited;
  const RealSeconds limit;
  const std::function<void()> stop;
  const std::source_location made;
  std::mutex mutex;
  std::condition_variable woken;
  bool over = false;
  bool expired = false;
  /// Starts last, once all that it uses is there.
  std::thread watchdog{[this] { watch(); }};
};

/// Polls in real time until the condition holds. Fails the test, saying what it waited for, if the limit passes first.
inline bool waitUntil(const std::function<bool()>& condition, const std::string& awaited,
                      RealSeconds limit = RealSeconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "Waited " << limit.count() << " s in vain for " << awaited;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace engine::test
