#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/log.h"

namespace engine {
namespace {

bool flushToDisk(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = fsync(descriptor) == 0;
  close(descriptor);
  return flushed;
}

}  // namespace

bool replaceFile(const std::filesystem::path& file,
                 const std::function<bool(const std::filesystem::path& temporary)>& write) {
  // The process id keeps two running games out of each other's temporary files.
  auto temporary = file;
  temporary += '.' + std::to_string(getpid()) + ".tmp";

  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!error && write(temporary) && flushToDisk(temporary)) {
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
  }
  logLine("Cannot write " + file.string() + (error ? ": " + error.message() : ""));
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace engine
