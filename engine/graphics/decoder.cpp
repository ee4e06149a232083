/*
 * Decodes pictures on background threads; a caller that needs one at once can finish it itself.
 */
#include "engine/graphics/decoder.h"

namespace engine {

void Decoding::finish() {
  const std::scoped_lock lock(working);
  // Whoever had to wait for the lock finds the work done here.
  if (done) return;
  try {
    result = cutOut(readBitmap(file));
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Set last, also after a failure, so that whoever sees it without the lock can read the outcome.
  done = true;
}

DecoderPool::DecoderPool() {
  // Half of the cores stay with the frame loop, which may be drawing in software.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  while (threads.size() < count) threads.emplace_back([this](std::stop_token stop) { work(stop); });
}

void DecoderPool::add(std::weak_ptr<Decoding> decoding) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(decoding));
  added.notify_one();
}

void DecoderPool::work(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex);
    if (!added.wait(lock, stop, [this] { return !queue.empty(); })) return;
    // Null if its owners have let go; otherwise this keeps it alive while it is decoded outside
    // the lock.
    const auto decoding = queue.front().lock();
    queue.pop_front();
    lock.unlock();
    if (decoding) decoding->finish();
  }
}

}  // namespace engine
