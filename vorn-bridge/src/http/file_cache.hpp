// The contents of small static files kept in memory by path, so that a file the editor
// loads again and again is answered on the I/O thread, without a trip to the fast pool.
// Every use checks the file anew with one `stat`: an entry is served only while the path
// still names the same regular file, unchanged (device, inode, size, modification and
// change times). A file is kept only when its change times were already in the past when
// it was read, so that a change made during or after the read always shows in them.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <vorn/base/regular_file.hpp>

namespace vorn::bridge {

// What identifies one version of a file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static FileIdentity of(const struct stat& info);
  bool operator==(const FileIdentity& other) const;
};

struct CachedFile {
  FileIdentity identity;
  std::shared_ptr<const std::string> content;
};

class StaticFileCache {
 public:
  static constexpr std::uint64_t max_file_bytes = 1024 * 1024;
  static constexpr std::uint64_t max_total_bytes = 32 * 1024 * 1024;
  // A file changed more recently than this before its read is not kept: a change within
  // the clock's granularity could leave its times as they were.
  static constexpr std::chrono::nanoseconds default_settle_time = std::chrono::seconds(1);

  explicit StaticFileCache(std::chrono::nanoseconds settle_time = default_settle_time) : settle_time_(settle_time) {}

  // The content of `path` when it is kept and the path still names that version; never
  // blocks beyond one `stat` (which does not open the file: a pipe or device is harmless).
  std::shared_ptr<const std::string> lookup(const std::string& path) const;

  // Reads `file` (opened from `path`, regular) whole and keeps it when it qualifies;
  // nothing when it is too large or too recent, or cannot be read in full (then the caller
  // answers as it would without the cache). Blocking: run it on the fast pool.
  std::shared_ptr<const std::string> read_and_keep(const std::string& path, const base::RegularFile& file);

  std::size_t total_bytes() const;

 private:
  const std::chrono::nanoseconds settle_time_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, CachedFile> entries_;
  std::size_t total_bytes_ = 0;
};

}  // namespace vorn::bridge
