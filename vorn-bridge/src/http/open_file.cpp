#include "http/open_file.hpp"

#include <sys/sendfile.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace vorn::bridge {
namespace {

// cachestat(2), Linux 6.5 and later; older kernels answer ENOSYS. Not in every C library's
// headers yet, hence the number and records here.
constexpr long cachestat_call = 451;
struct CachestatRange {
  std::uint64_t offset;
  std::uint64_t length;
};
struct Cachestat {
  std::uint64_t cached;
  std::uint64_t dirty;
  std::uint64_t writeback;
  std::uint64_t evicted;
  std::uint64_t recently_evicted;
};

std::atomic<bool> cachestat_missing{false};

}  // namespace

bool in_page_cache(const OpenFile& file, std::uint64_t offset) {
  if (offset >= file.size() || cachestat_missing.load(std::memory_order_relaxed)) return false;
  static const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  const auto first = offset / page * page;
  CachestatRange range{first, file.size() - first};
  Cachestat counts{};
  if (::syscall(cachestat_call, file.fd(), &range, &counts, 0) != 0) {
    if (errno == ENOSYS) cachestat_missing.store(true, std::memory_order_relaxed);
    return false;
  }
  return counts.cached >= (range.length + page - 1) / page;
}

SendProgress send_file_part(int socket_fd, const OpenFile& file, std::uint64_t& offset) {
  constexpr std::uint64_t max_step = 1u << 30;
  while (offset < file.size()) {
    auto position = static_cast<off_t>(offset);
    const auto step = static_cast<std::size_t>(std::min(file.size() - offset, max_step));
    const ssize_t sent = ::sendfile(socket_fd, file.fd(), &position, step);
    if (sent > 0) {
      offset += static_cast<std::uint64_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return SendProgress::socket_full;
    return SendProgress::failed;
  }
  return SendProgress::done;
}

}  // namespace vorn::bridge
