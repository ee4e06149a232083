#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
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

/// Keeps two running games from writing in a folder at once. The system lifts it if its holder is killed.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor >= 0) flock(descriptor, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (descriptor >= 0) close(descriptor);
  }

 private:
  const int descriptor;
};

}  // namespace

bool replaceFile(const std::filesystem::path& file,
                 const std::function<bool(const std::filesystem::path& temporary)>& write) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const FolderLock lock(folder);

  // Always the same name, so that what a killed game has left goes with the next write.
  auto temporary = file;
  temporary += ".tmp";
  if (!error) std::filesystem::remove(temporary, error);
  if (!error && write(temporary) && flushToDisk(temporary)) {
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
  }
  logLine("Cannot write " + file.string() + (error ? ": " + error.message() : ""));
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace engine
