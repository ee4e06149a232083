#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/cutout.h"

namespace engine {

/// The decoding of one picture file, done by whichever thread comes to it first.
class Decoding {
 public:
  explicit Decoding(std::filesystem::path path) : file(std::move(path)) {}

  /// Does the work, or waits for the thread that is doing it.
  void finish();
  bool finished() const { return done; }

  // Once it has finished, one of these is filled.
  Cutout result;
  std::string error;

 private:
  std::filesystem::path file;
  std::mutex working;
  std::atomic<bool> done = false;
};

/// Threads that decode pictures in the order given, passing over those that nobody wants any more.
class DecoderPool {
 public:
  DecoderPool();

  void add(std::weak_ptr<Decoding> decoding);

 private:
  void work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any added;
  std::deque<std::weak_ptr<Decoding>> queue;
  std::vector<std::jthread> threads;
};

}  // namespace engine
