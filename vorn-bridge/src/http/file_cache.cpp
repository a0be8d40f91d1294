/*
 * StaticFileCache maps paths to shared, immutable contents guarded by one mutex; lookup copies the
 * entry under the lock and does its stat outside it, while read_and_keep reads from an already
 * opened descriptor and takes the lock only to insert. A content handed out stays alive through
 * its shared pointer even after its entry is replaced or the cache is cleared. FileIdentity
 * equality compares both seconds and nanoseconds of each time.
 */
#include "http/file_cache.hpp"

#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace vorn::bridge {
namespace {

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::chrono::nanoseconds since_epoch(const timespec& stamp) {
  return std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
}

// Whether `stamp` lies at least `settle_time` before `now`.
bool settled(const timespec& stamp, const timespec& now, std::chrono::nanoseconds settle_time) {
  // A stamp in the future gives a negative difference and never settles. With a one-second settle
  // time, a file changed at 10.5 s and read at 11.2 s is only 0.7 s old and is not kept.
  return since_epoch(now) - since_epoch(stamp) >= settle_time;
}

// Reads exactly `size` bytes from the start; false when the file ends early or fails.
bool read_exactly(int fd, std::string& out, std::size_t size) {
  out.resize(size);
  std::size_t filled = 0;
  while (filled < size) {
    // pread at offset `filled` leaves the descriptor's own position untouched; a zero return means
    // the file ended before `size` bytes.
    const ssize_t n = ::pread(fd, out.data() + filled, size - filled, static_cast<off_t>(filled));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    filled += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileIdentity FileIdentity::of(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         same_time(modified, other.modified) && same_time(changed, other.changed);
}

std::shared_ptr<const std::string> StaticFileCache::lookup(const std::string& path) const {
  CachedFile entry;
  {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    if (found == entries_.end()) return nullptr;
    entry = found->second;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  if (!(FileIdentity::of(info) == entry.identity)) return nullptr;
  return entry.content;
}

std::shared_ptr<const std::string> StaticFileCache::read_and_keep(const std::string& path,
                                                                  const base::RegularFile& file) {
  if (file.size == 0 || file.size > max_file_bytes) return nullptr;
  // The clock is read before fstat and the read, so the file's times are compared against a moment
  // no later than the read itself.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct stat info {};
  if (::fstat(file.fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  // A size other than the one the file was opened with means it changed since it was opened.
  if (static_cast<std::uint64_t>(info.st_size) != file.size) return nullptr;
  if (!settled(info.st_mtim, now, settle_time_) || !settled(info.st_ctim, now, settle_time_)) return nullptr;
  auto content = std::make_shared<std::string>();
  if (!read_exactly(file.fd.get(), *content, static_cast<std::size_t>(file.size))) return nullptr;

  const std::lock_guard lock(mutex_);
  if (const auto old = entries_.find(path); old != entries_.end()) {
    total_bytes_ -= old->second.content->size();
    entries_.erase(old);
  }
  // Over the budget: start afresh rather than track use; the editor's files are few.
  if (total_bytes_ + content->size() > max_total_bytes) {
    entries_.clear();
    total_bytes_ = 0;
  }
  entries_[path] = CachedFile{FileIdentity::of(info), content};
  total_bytes_ += content->size();
  return content;
}

std::size_t StaticFileCache::total_bytes() const {
  const std::lock_guard lock(mutex_);
  return total_bytes_;
}

}  // namespace vorn::bridge
